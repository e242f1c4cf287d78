#pragma once

#include <string>

#include "harness/Harness.h"

class GameScene;
class BallSprite;

/// Leads one harness through the game and saves the pictures of the tour, numbered in the order taken.
///
/// The screens are reached by touches and keys. Inside a level a few states that play reaches only by
/// chance (an item going off, a defeat) are brought about through the gameplay's own calls, so that
/// every picture comes in a few seconds of play.
class TourGuide {
public:
    TourGuide(std::string folder, Harness& game) : m_Folder(std::move(folder)), m_Game(game) {}

    void visitScreens();
    void visitLevels();
    void visitPanels();

private:
    void picture(const std::string& name);
    static void settle(float seconds = 3);

    void visitDialog(const char* button, const char* dialog, const char* name, int pages);
    void visitMap();
    void visitLevelPages();
    void visitUnlockPanel();
    void visitTutorial();

    void visitWorlds();
    void visitColourBlindBalls();
    void visitItems();
    void fireSpecialShot(GameScene& scene, const std::string& name);
    void visitBosses();
    void visitEpicBanner();

    void visitPauses();
    void visitDefeats();
    void visitWins();

    /// Starts a level and lets its chains roll in.
    static GameScene& startLevel(int level, float seconds = 8);
    /// A visible chain ball well into the screen, for the items to go off on.
    static BallSprite& ballInView(const GameScene& scene, int place = 0);
    static void waitFor(const std::string& nodeName);
    void setNativeAd(bool on);
    /// Where the host would show the native ad, as it was last asked to.
    void paintNativeAd();

    std::string m_Folder;
    Harness& m_Game;
    int m_Count = 0;
    bool m_NativeAd = false;
};
