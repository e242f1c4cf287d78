#pragma once

/// The host's store page, rank board and launch picture, and the closing of the app.
class PlatformInterface {
public:
    PlatformInterface() = delete;

    static void gotoRate();
    static void openRankBoard();
    /// Submits the player's total score.
    static void reportScore(int score);
    static void CloseApp();
    static void removeLaunchImage();
    static void showBlackPanelMask(int value);

    /// No host has a method for these.
    static void shareGame() {}
    static void showSystemLoading() {}
    static void hideSystemLoading() {}
};
