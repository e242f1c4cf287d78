#pragma once

#include <string>

/// Colours are numbered from 1 (red, yellow, green, blue, purple, orange, pink); a level uses the first few.
inline constexpr int kBallColorCount = 7;
/// The colour code of the ball that closes and pushes a wave.
inline constexpr int kThrusterColor = 0;
inline constexpr int kNoColor = -1;

/// The pictures that go with a colour.
struct BallColor {
    const char* name;
    const char* digitFont;  ///< Of the score label.
    const char* explosion;  ///< A frame pattern.
    int firstOverlayFrame;  ///< Of the three that shimmer over an item ball.

    /// Null for a code that is no colour.
    static const BallColor* find(int code);
    /// A code that is no colour looks red.
    static const BallColor& lookOf(int code);
};

/// The name of a frame in the ball atlases.
std::string ballAtlasName(const std::string& part);
/// The frame of a ball at one step of its roll, or its colour-blind one while that mode is on.
std::string ballPictureName(int color, int rollFrame = 0);
