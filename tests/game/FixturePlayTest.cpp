/*
 * Plays fixture levels with the real game and checks who wins, how fast a casual player shoots and
 * what the balls look like. The parameterised tests start the level of their layout, let a player
 * of one skill play it and match a short text made from the outcome. The other two watch the
 * shared scene while frames go by: one notes the frame of each new shot, the other compares the
 * pictures of the chain's balls 30 frames apart.
 */
#include "game/FixtureTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/Data_Option.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
#include "player/Run.h"

namespace {

// Indexed by the number of the outcome's result, so the order has to be that of its enumerators.
constexpr const char* kResults[] = {"win", "loss", "stuck"};

class FixturePlayTest : public FixtureTest, public testing::WithParamInterface<FixtureLayout> {
protected:
    /// The result, and when it came.
    static std::string play(Skill skill) {
        startLevel(recordOf(GetParam()));
        const Outcome outcome = playLevel(*GameScene::shared(), skill, 1);
        // A text such as "stuck after 312 s" lets a matcher check the result alone, while a failed
        // test also prints the time, cut to whole seconds.
        return std::string(kResults[static_cast<int>(outcome.result)]) + " after " +
               std::to_string(static_cast<int>(outcome.seconds)) + " s";
    }
};

TEST_P(FixturePlayTest, AnExpertWins) {
    EXPECT_THAT(play(Skill::Expert), testing::StartsWith("win "));
}

TEST_P(FixturePlayTest, AnIdlePlayerLoses) {
    EXPECT_THAT(play(Skill::Idle), testing::StartsWith("loss "));
}

INSTANTIATE_TEST_SUITE_P(Layouts, FixturePlayTest,
                         testing::Values(FixtureLayout{"onepath"}, FixtureLayout{"shuang"},
                                         FixtureLayout{"bridge"}, FixtureLayout{"roadblock"},
                                         FixtureLayout{"spots"}, FixtureLayout{"rail"},
                                         FixtureLayout{"boss", 1}, FixtureLayout{"boss", 2}),
                         [](const testing::TestParamInfo<FixtureLayout>& info) {
                             // Two layouts share the file "boss" and test names must be unique, so
                             // a boss number other than 0 is added: "boss1" and "boss2", but plain
                             // "rail".
                             return info.param.file +
                                    (info.param.boss ? std::to_string(info.param.boss) : "");
                         });

}  // namespace

TEST_F(FixtureTest, ACasualPlayerShootsAtMostOnceASecond) {
    startLevel(recordOf({"onepath"}));
    const GameScene& scene = *GameScene::shared();
    BallList seen;  // Held, so that no later shot can take the place of an earlier one.
    std::vector<int> shotFrames;
    playLevel(scene, Skill::Casual, 1, [&](int frame) {
        for (BallSprite* shot : scene.m_ShotBalls) {
            if (std::ranges::find(seen, shot, &vorla::Handle<BallSprite>::get) != seen.end()) continue;
            seen.emplace_back(shot);
            shotFrames.push_back(frame);
        }
    });
    // Without enough shots the loop below would compare few intervals or none and pass for
    // nothing.
    ASSERT_GE(shotFrames.size(), 10u);
    for (std::size_t shot = 1; shot < shotFrames.size(); ++shot)
        EXPECT_GE(shotFrames[shot] - shotFrames[shot - 1], Harness::kFramesPerSecond) << shot;
}

TEST_F(FixtureTest, InColourBlindModeEveryBallWearsTheMarkOfItsColourAndDoesNotRoll) {
    const auto frameOf = [](const std::string& name) {
        return vorla::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    };
    /// The roll frame of the ball's colour that it shows, or -1 for its colour-blind mark, or -2.
    const auto look = [&](const BallSprite& ball) {
        const std::string name = BallSprite::getBallName(ball.getIndexColor());
        if (ball.getSpriteFrame() == frameOf("game_ball_semang_" + name + ".png")) return -1;
        for (int roll = 0; roll < BallFrames::kRollFrames; ++roll) {
            if (ball.getSpriteFrame() == frameOf("game_ball_" + name + "_" + std::to_string(roll) + ".png"))
                return roll;
        }
        return -2;
    };
    for (const int colourBlind : {0, 1}) {
        SCOPED_TRACE(colourBlind ? "colour-blind" : "in colour");
        // Set before the level starts, so that the chain and the loaded balls are made under it.
        optionRecord()->m_ColorBlindState = colourBlind;
        optionRecord()->SaveColorBlindState();
        startLevel(recordOf({"onepath"}));
        const GameScene& scene = *GameScene::shared();
        Harness::stepUntil("a chain", [&] { return scene.m_LineBalls[0].size() >= 10; });
        std::vector<int> before;
        for (const BallSprite* ball : scene.m_LineBalls[0]) before.push_back(look(*ball));
        Harness::step(30);

        int rolled = 0;
        for (std::size_t index = 0; index < before.size(); ++index) {
            const BallSprite& ball = *scene.m_LineBalls[0][index];
            // Thrusters and item balls are left out, since `look` knows only the plain pictures of
            // a colour.
            if (ball.m_IsThruster || ball.m_ItemType != BallItemType::None) continue;
            if (colourBlind) {
                EXPECT_EQ(before[index], -1) << index;
                EXPECT_EQ(look(ball), -1) << index;
            } else {
                ASSERT_GE(before[index], 0) << index;
                rolled += look(ball) != before[index];
            }
        }
        for (int shown = 0; shown < 2; ++shown)
            EXPECT_EQ(look(*scene.m_GunBalls[shown]) == -1, colourBlind == 1);
        if (!colourBlind) {
            // Not every ball has to count: one that shows the same roll frame at both moments adds
            // nothing, even if it rolled in between.
            EXPECT_GT(rolled, 5);
        }
    }
}
