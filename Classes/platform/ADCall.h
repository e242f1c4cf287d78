#pragma once

#include "engine/core/Geometry.h"

/// The host's advertisements and its switches for them. A question that the host cannot answer gives 0.
class ADCall {
public:
    static ADCall* getInstance();

    static void showBanner();
    static void hideBanner();
    static void hideFullAd();
    static void showFullPost();
    /// `moment` is 0 when a panel is built and 1 when it has come in.
    static void showFullScreenADDirectly(int moment);

    /// Exactly 1 when a rewarded video is ready.
    static int canplayvedio();
    static void playvedio();

    static int canPlayNativeAd();
    /// In pixels of the frame.
    static void playNativeAd(int width, int height, int x, int y);
    /// Shows the native ad at its usual size, with its bottom left at a point of the design space.
    static void playNativeAdAt(vorla::Vec2 corner);
    static void hideNativeAd();
    static int getNativeWithBanner();
    /// Whether a panel that shows a full-screen ad also shows its native ad.
    static int getNativeWithNgs();

    /// Whether the title screen has its promotion button.
    static int getDevAdSwitch();
    static void decAdClick();
};
