#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "engine/host/Host.h"
#include "game/BossControl.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"
#include "game/UIGameLayer.h"
#include "game/UIGameLayerGuide.h"
#include "shell/ScreenScale.h"
#include "ui/UIDialogReverse.h"

using namespace vorla;

using ResultTest = LevelTest;

namespace {

class HostWithVideo : public Host {
    HostMethod findStatic(const std::string&, const std::string& method, const std::string&) override {
        if (method != "canPlayVideo") return {};
        return [](const std::vector<HostValue>&) { return HostValue(1); };
    }
};

}  // namespace

TEST_F(ResultTest, TheThirdDefeatInARowOffersAReviveWhichRunsOutUnanswered) {
    Host::install(std::make_unique<HostWithVideo>());
    for (const GameState expected : {GameState::RunOut, GameState::RunOut, GameState::ReviveOffer}) {
        startWith("RYo");
        game().handleGameDefeat();
        ASSERT_EQ(gameState, expected);
    }
    EXPECT_TRUE(runUntil(GameState::Over));
}

TEST_F(ResultTest, AWinIsTalliedAndRecordedAndOpensTheNextStage) {
    startWith("      RRo");
    shoot('R', 0, false);
    ASSERT_TRUE(runUntil(GameState::Over));

    const StageInfo stage = stageRecord()->GetStageInfo(kLevel - 1);
    EXPECT_NEAR(stage.best.GetValue(), 30 + 45 * 10, 20);
    EXPECT_EQ(stage.stars.GetValue(), 2);
    EXPECT_EQ(playerRecord()->m_HighScore.GetValue(), stage.best.GetValue());
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel).open.GetValue(), 1);
}

TEST_F(ResultTest, TheLastPointsEarnEveryStarThatTheyPass) {
    start();
    game().m_GameLayer->AddScore(5000);
    game().m_GameLayer->GameOver(true, 0);
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).stars.GetValue(), 3);
}

TEST_F(ResultTest, AnIdlePlayerLosesAndARevivedChainRollsBack) {
    record().waveCount = 60;
    start();
    ASSERT_TRUE(runUntil(GameState::RunOut));
    const int atDefeat = ball(0)->m_PointIndex;
    game().gameReborn();
    step(7 * 60);
    EXPECT_EQ(gameState, GameState::Playing);
    EXPECT_LT(ball(0)->m_PointIndex, atDefeat - 100);

    ASSERT_TRUE(runUntil(GameState::Over));
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).straightlose.GetValue(), 1);
}

TEST_F(ResultTest, ARunOutEndsAlthoughTheChainWasHeldAndBeingPulledToItsThruster) {
    startWith("RY        o");
    step(5);
    ASSERT_TRUE(ball(0)->getBackAbsorb());
    game().handleGameDefeat();
    EXPECT_TRUE(runUntil(GameState::Over));
}

TEST_F(ResultTest, ABossKilledDuringItsEntryStaysDead) {
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    BossControl& boss = *game().m_BossControl;
    ASSERT_EQ(boss.getBossState(), BossState::Absent);
    for (int hit = 0; hit < 7; ++hit) boss.bossBeAttacked();
    step(45);
    EXPECT_EQ(boss.getBossState(), BossState::Dying);
    ASSERT_TRUE(runUntil(GameState::Over));
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).played.GetValue(), 1);
}

TEST_F(ResultTest, ALevelThatCannotStartGetsNoGameplayLayer) {
    const ArmsData sound = record();
    const std::function<void()> faults[] = {
        [] { record() = {}; },
        [] { record().pathName = "absent"; },
        [] { record().colorCount = 1; },
        [] { record().colorRunWeight = {}; },
        [] { record().bossID = 1; },
        [this] { writePath("0,0;"); },
        [this] { writePath("680,400;9999,0;"); },
        [this] { writePath("680;1,0;"); },
        [this] { writePath("\n0,0;50,0;90,0;680,400;1,0;"); },
    };
    for (const auto& introduce : faults) {
        record() = sound;
        writePath(kOneSpot);
        introduce();
        EXPECT_TRUE(GameScene::createScene()->getChildren().empty()) << &introduce - faults;
    }
}

TEST_F(ResultTest, TheTutorialHoldsTheChainUntilAShotThroughItsHole) {
    Level::swi[0] = record();
    scene_num = 1;
    start();
    step(180);
    auto* guide = dynamic_cast<UIGameLayerGuide*>(game().m_GameLayer->getChildByTag(UIGameLayer::kGuideTag));
    ASSERT_NE(guide, nullptr);

    const Vec2 held = ball(0)->getPosition();
    tap({100, 300});
    step(2);
    EXPECT_TRUE(game().m_ShotBalls.empty());
    EXPECT_EQ(ball(0)->getPosition(), held);

    tap(guide->getHoleCenter());
    step(2);
    EXPECT_EQ(game().m_ShotBalls.size(), 1u);
    EXPECT_FALSE(game().getNewPlayerGuide());
    EXPECT_TRUE(isTipSeen("game"));
}

TEST_F(ResultTest, AnAcceptedRevivePausesAndThenRollsTheChainBack) {
    Host::install(std::make_unique<HostWithVideo>());
    for (int defeat = 0; defeat < 3; ++defeat) {
        startWith("RYGBRYGBo");
        game().handleGameDefeat();
    }
    ASSERT_EQ(gameState, GameState::ReviveOffer);
    Node* dialog = nullptr;
    for (Node* child : game().m_GameLayer->getChildren()) {
        if (dynamic_cast<UIDialogReverse*>(child)) dialog = child;
    }
    ASSERT_NE(dialog, nullptr);
    const int atDefeat = ball(0)->m_PointIndex;

    game().m_GameLayer->OnPauseDialogReverse(dialog, WidgetDialog::DialogResult::Other,
                                             UIDialogReverse::kWatchVideoTag);
    EXPECT_EQ(gameState, GameState::Paused);
    EXPECT_EQ(lastState, GameState::Playing);
    EXPECT_TRUE(game().m_Reborn);
    step(60);
    EXPECT_EQ(ball(0)->m_PointIndex, atDefeat);

    GameScene::resumeGame();
    step(60);
    EXPECT_LT(ball(0)->m_PointIndex, atDefeat - 10);
    EXPECT_EQ(gameState, GameState::Playing);
}

TEST_F(ResultTest, ARunOutWithoutBallsIsOverAtOnce) {
    startWith("o");
    game().handleGameDefeat();
    ASSERT_TRUE(game().m_LineBalls[0].empty());
    step();
    EXPECT_EQ(gameState, GameState::Over);
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).straightlose.GetValue(), 1);
}

TEST_F(ResultTest, ABossLevelOnANarrowScreenScalesOnlyTheWidgetsItHas) {
    G_LongScreeScale = 0.75f;
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    const Node* pause = game().m_GameLayer->getChildByName("gamingScene_pause_btn");
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(pause->getScale(), 0.75f);
}
