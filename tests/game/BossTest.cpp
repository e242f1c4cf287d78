#include "data/Data_PlayerInfo.h"
#include "data/Globals.h"
#include "engine/scene/ProgressTimer.h"
#include "game/BossControl.h"
#include "game/FixtureTest.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"

using namespace vorla;

namespace {

using BossTest = LevelTest;

/// What the boss's row of hit-point cells shows, from left to right, in percent.
std::vector<float> hitPointRow() {
    std::vector<float> cells;
    const Node* row = GameScene::shared()->getBossSprite()->getChildByName("hpPanel");
    if (!row) return cells;
    for (const Node* cell : row->getChildren()) {
        for (const Node* part : cell->getChildren()) {
            if (const auto* timer = dynamic_cast<const ProgressTimer*>(part))
                cells.push_back(timer->getPercentage());
        }
    }
    return cells;
}

TEST_F(BossTest, EachHitEmptiesPartOfTheRowFromTheLeftAndTheLastOneKillsTheBossForGood) {
    struct Case {
        int level;
        int hits;  ///< That kill it.
        std::vector<float> afterOneHit;
    };
    const ArmsData test = record();
    for (const auto& [level, hits, afterOneHit] :
         {Case{kLevel, 7, {25, 100, 100, 100, 100}}, Case{20, 4, {25, 100, 100}}}) {
        SCOPED_TRACE(level);
        scene_num = level;
        record() = test;
        record().bossID = 1;
        writePath(kBossTrailer);
        start();
        BossControl& boss = *game().m_BossControl;
        EXPECT_EQ(hitPointRow(), std::vector<float>(afterOneHit.size(), 100));

        boss.bossBeAttacked();
        EXPECT_EQ(hitPointRow(), afterOneHit);
        for (int hit = 2; hit < hits; ++hit) boss.bossBeAttacked();
        step();
        EXPECT_NE(boss.getBossState(), BossState::Dying);
        EXPECT_FALSE(isTipSeen("boss"));

        boss.bossBeAttacked();
        EXPECT_EQ(hitPointRow(), std::vector<float>(afterOneHit.size(), 0));
        EXPECT_EQ(boss.getBossState(), BossState::Dying);
        Data_PlayerInfo saved;
        ASSERT_TRUE(saved.LoadTips("boss"));
        EXPECT_EQ(saved.m_Tips["boss"].GetValue(), 1);

        // Hits on a dying boss change nothing: it still rises and leaves.
        for (int frame = 0; frame < 60 * 60 && gameState != GameState::Over; ++frame) {
            boss.bossBeAttacked();
            step();
        }
        ASSERT_EQ(gameState, GameState::Over);
        EXPECT_EQ(boss.getBossState(), BossState::Absent);
        playerRecord()->m_Tips["boss"] = 0;
        playerRecord()->SaveTips("boss");
    }
}

/// The boss of a hand-made level, with the pictures of the package, so that its bullets can hit the cannon.
class BossFireTest : public FixtureTest {
protected:
    static GameScene& game() { return *GameScene::shared(); }

    static void play() {
        startLevel(recordOf({"boss", 1}));
        Harness::stepUntil("the boss's entry", [] { return gameState == GameState::Playing; });
    }

    /// Whether a bullet stuns the cannon within so many seconds: its front ball vanishes for a while.
    static bool isHitWithin(int seconds) {
        for (int frame = 0; frame < seconds * Harness::kFramesPerSecond; ++frame) {
            Harness::step();
            if (game().m_GunBalls[0]->getOpacity() == 0) return true;
        }
        return false;
    }
};

TEST_F(BossFireTest, TheFirstBossHoldsItsFireUntilItIsHitAndLaterBossesFireAtOnce) {
    play();
    EXPECT_FALSE(isHitWithin(20));

    BossControl& boss = *game().m_BossControl;
    const float full = boss.getBossHp();
    for (int shot = 0; shot < 20 && boss.getBossHp() == full; ++shot) {
        Harness::stepUntil("a loaded cannon", [] { return game().m_CanFire; });
        Harness::tap(Harness::centerOf(*game().getBossSprite()));
        Harness::step(Harness::kFramesPerSecond);
    }
    ASSERT_LT(boss.getBossHp(), full);
    ASSERT_TRUE(isHitWithin(20));
    // A stunned cannon fires again only after a second.
    const BallSprite* loaded = game().m_GunBalls[0];
    int frames = 0;
    for (; frames < 2 * Harness::kFramesPerSecond && game().m_GunBalls[0] == loaded; ++frames) {
        Harness::tap(Harness::centerOf(*game().getPaotai()) + vorla::Vec2{0, -200});
        Harness::step();
    }
    EXPECT_NEAR(frames, Harness::kFramesPerSecond, 2);

    markTipSeen("boss");
    play();
    EXPECT_TRUE(isHitWithin(20));
}

}  // namespace
