#pragma once

#include <string>
#include <string_view>

#include "data/Level.h"
#include "game/GameScene.h"
#include "support/EngineTest.h"

/// A level without pictures on a U-shaped path, whose top row runs from left to right above the cannon.
///
/// Chains are written from the front as letters: RYGB for colours, 'o' for a thruster and ' ' for a gap
/// one ball wide.
class LevelTest : public EngineTest {
protected:
    static constexpr int kLevel = 13;
    static constexpr const char* kOneSpot = "680,400;1,0;";
    static constexpr const char* kBossTrailer = "300,250;680,250;1000,250;680,560;1,3;";

    void SetUp() override;
    std::unique_ptr<vorla::View> makeView() override;

    static ArmsData& record();
    static GameScene& game() { return *GameScene::shared(); }
    void writePath(const std::string& trailer) const;

    /// Runs the level up to the frame before its first ball.
    static void start();
    /// Starts it with one held chain on the top row in place of its waves; the front ball is at x = 1000.
    static void startWith(std::string_view balls);
    static std::string chain();
    static BallSprite* ball(int index) { return game().m_LineBalls[0].at(index); }

    /// Taps a little ahead of a ball, or behind it, and waits for the shot to settle.
    static void shoot(char color, int index, bool ahead);
    /// False if ten minutes of play did not get there.
    static bool runUntil(GameState state);
};
