#include "game/FixtureTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/GameScene.h"
#include "player/Run.h"

namespace {

constexpr const char* kResults[] = {"win", "loss", "stuck"};

class FixturePlayTest : public FixtureTest, public testing::WithParamInterface<FixtureLayout> {
protected:
    /// The result, and when it came.
    static std::string play(Skill skill) {
        startLevel(recordOf(GetParam()));
        const Outcome outcome = playLevel(*GameScene::shared(), skill, 1);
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
    ASSERT_GE(shotFrames.size(), 10u);
    for (std::size_t shot = 1; shot < shotFrames.size(); ++shot)
        EXPECT_GE(shotFrames[shot] - shotFrames[shot - 1], Harness::kFramesPerSecond) << shot;
}
