/*
 * Checks how a level ends and what comes of it: defeat, revive, win, boss death, pauses, stored
 * records, the star bar and the way to the next level. Most tests put a held chain on the bare
 * level of `LevelTest`, bring about an ending by a shot, by `handleGameDefeat` or by `GameOver`,
 * and step frames until the global `gameState` shows the phase they want. They then read the stage
 * and player records or the children of the scene. `NextLevelTest` and `HudTest` launch the real
 * game instead, as they need its screens and pictures.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "engine/core/Console.h"
#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ImageView.h"
#include "game/BossControl.h"
#include "game/FreshGameTest.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"
#include "game/UIGameLayer.h"
#include "game/UIGameLayerGuide.h"
#include "game/ZOrder.h"
#include "shell/CommonTransferScene.h"
#include "shell/HelloWorld.h"
#include "shell/ScreenScale.h"
#include "ui/LayerFailed.h"
#include "ui/LayerPause.h"
#include "ui/LayerWin.h"
#include "ui/UIDialogReverse.h"

using namespace vorla;

class ResultTest : public LevelTest {
protected:
    /// The children of the HUD of that kind.
    template <class Panel>
    static int panelsOf() {
        return static_cast<int>(std::ranges::count_if(
            game().m_GameLayer->getChildren(), [](Node* child) { return dynamic_cast<Panel*>(child); }));
    }

    /// Puts the held chain with its front ball at a point of its path.
    static void holdFrontAt(int index) {
        // Balls are set one spacing apart from the front backwards, so gaps in the written chain
        // close: the third ball stands two spacings behind `path[index]`, whatever lay between.
        const Polyline& path = game().m_LinePoints[0];
        float behind = 0;
        for (BallSprite* each : game().m_LineBalls[0]) {
            each->setPlace(walkBackward(path, {path[index], index}, behind));
            behind += kBallSpacing;
        }
    }

    /// The red warning dots that come up in so many frames, in the order they come, each once.
    static Polyline dotsIn(int frames) {
        // Dots are told apart by position alone, so one that stays for several frames is taken
        // once, and so is a second one at the same spot.
        Polyline dots;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const Node* child : game().getChildren()) {
                if (child->getLocalZOrder() == z::kWarningDot &&
                    std::ranges::find(dots, child->getPosition()) == dots.end())
                    dots.push_back(child->getPosition());
            }
        }
        return dots;
    }

    static void pressBack() {
        EventDispatcher::getInstance()->dispatchKey(KeyCode::Back);
        step();
    }
};

namespace {

// Answers 1 when asked whether a video can be played, which the tests of the revive offer install
// beforehand; for other methods it returns an empty `HostMethod`.
class HostWithVideo : public Host {
    HostMethod findStatic(const std::string&, const std::string& method, const std::string&) override {
        if (method != "canPlayVideo") return {};
        return [](const std::vector<HostValue>&) { return HostValue(1); };
    }
};

}  // namespace

TEST_F(ResultTest, TheThirdDefeatInARowOffersAReviveWhichRunsOutUnanswered) {
    // Each round starts a new level without waiting for the run-out before it to finish, and the
    // defeats still add up: two run-outs, then the offer. Nobody answers the dialog, so reaching
    // `Over` at the end shows that the offer lapses by itself.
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
    // The shot goes in behind the front ball and makes three reds, which clears the chain and wins
    // the level.
    shoot('R', 0, false);
    ASSERT_TRUE(runUntil(GameState::Over));

    const StageInfo stage = stageRecord()->GetStageInfo(kLevel - 1);
    // About 480 points lie between the two-star score of 200 and the three-star score of 5000,
    // hence two stars. The save held no earlier score, so the player's total equals this one
    // result.
    EXPECT_NEAR(stage.best.GetValue(), 30 + 45 * 10, 20);
    EXPECT_EQ(stage.stars.GetValue(), 2);
    EXPECT_EQ(playerRecord()->m_HighScore.GetValue(), stage.best.GetValue());
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel).open.GetValue(), 1);
}

TEST_F(ResultTest, TheLastPointsEarnEveryStarThatTheyPass) {
    start();
    // One addition lights one star at most, so after 5000 points in one go the bar is behind.
    // `GameOver` has to work out the stars from the score itself to record all three.
    game().m_GameLayer->AddScore(5000);
    game().m_GameLayer->GameOver(true, 0);
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).stars.GetValue(), 3);
}

TEST_F(ResultTest, AnIdlePlayerLosesAndARevivedChainRollsBack) {
    // Many waves keep the chain long enough to reach the end, be rolled back and reach it again.
    record().waveCount = 60;
    start();
    ASSERT_TRUE(runUntil(GameState::RunOut));
    const int atDefeat = ball(0)->m_PointIndex;
    // Called directly, without the offer or a video. Seven seconds later the roll-back is over and
    // play goes on, with the front ball still more than 100 points behind the place of the defeat.
    game().gameReborn();
    step(7 * 60);
    EXPECT_EQ(gameState, GameState::Playing);
    EXPECT_LT(ball(0)->m_PointIndex, atDefeat - 100);

    ASSERT_TRUE(runUntil(GameState::Over));
    // The chain ran out twice, but the defeat that was revived is not counted.
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).straightlose.GetValue(), 1);
}

TEST_F(ResultTest, ARunOutEndsAlthoughTheChainWasHeldAndBeingPulledToItsThruster) {
    startWith("RY        o");
    step(5);
    // Makes sure that the pull over the gap has begun; together with the hold of `startWith` it is
    // what could keep the balls from the end. If either outlived the defeat, `runUntil` would give
    // up and return false.
    ASSERT_TRUE(ball(0)->getBackAbsorb());
    game().handleGameDefeat();
    EXPECT_TRUE(runUntil(GameState::Over));
}

TEST_F(ResultTest, ABossKilledDuringItsEntryStaysDead) {
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    BossControl& boss = *game().m_BossControl;
    // The boss has not entered yet when play begins, so all seven hits land before its entry, and
    // the frames that follow must not bring it back from `Dying`.
    ASSERT_EQ(boss.getBossState(), BossState::Absent);
    for (int hit = 0; hit < 7; ++hit) boss.bossBeAttacked();
    step(45);
    EXPECT_EQ(boss.getBossState(), BossState::Dying);
    ASSERT_TRUE(runUntil(GameState::Over));
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).played.GetValue(), 1);
}

TEST_F(ResultTest, ALevelThatCannotStartGetsNoGameplayLayer) {
    // Kept because a fault changes either the record or the path file; each round restores both,
    // so that one fault is tested at a time.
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
        // The faults have no names, so the message gives the index of the failing one, taken from
        // its address in the array.
        EXPECT_TRUE(GameScene::createScene()->getChildren().empty()) << &introduce - faults;
    }
}

TEST_F(ResultTest, TheTutorialHoldsTheChainUntilAShotThroughItsHole) {
    // Has to come before `scene_num` changes: `record()` looks up the level by that number, and
    // afterwards it would return level 1's own record.
    Level::swi[0] = record();
    scene_num = 1;
    start();
    step(180);
    auto* guide = dynamic_cast<UIGameLayerGuide*>(game().m_GameLayer->getChildByTag(UIGameLayer::kGuideTag));
    ASSERT_NE(guide, nullptr);

    const Vec2 held = ball(0)->getPosition();
    // A tap beside the hole must neither shoot nor let the chain go.
    tap({100, 300});
    step(2);
    EXPECT_TRUE(game().m_ShotBalls.empty());
    EXPECT_EQ(ball(0)->getPosition(), held);

    // The tap through the hole does three things at once: it fires, clears the flag that holds the
    // chain, and marks the tip as seen.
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

    // Hands the dialog's answer to the HUD directly, as if the video button had been pressed.
    game().m_GameLayer->OnPauseDialogReverse(dialog, WidgetDialog::DialogResult::Other,
                                             UIDialogReverse::kWatchVideoTag);
    EXPECT_EQ(gameState, GameState::Paused);
    // `resumeGame` goes on from `lastState`, so this has to be `Playing` and not the offer. Until
    // then the chain stays where it was lost, and only after resuming does it roll back.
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
    // The chain is a thruster alone. The defeat takes thrusters away, which leaves no ball to wait
    // for, and a single frame is enough to end the level.
    startWith("o");
    game().handleGameDefeat();
    ASSERT_TRUE(game().m_LineBalls[0].empty());
    step();
    EXPECT_EQ(gameState, GameState::Over);
    EXPECT_EQ(stageRecord()->GetStageInfo(kLevel - 1).straightlose.GetValue(), 1);
}

TEST_F(ResultTest, ABossLevelOnANarrowScreenScalesOnlyTheWidgetsItHas) {
    // Set before the level is built, as the HUD's widgets are scaled when they are made.
    G_LongScreeScale = 0.75f;
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    const Node* pause = game().m_GameLayer->getChildByName("gamingScene_pause_btn");
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(pause->getScale(), 0.75f);
}

// The danger zone is the last 20 balls' length of the path: from its first point the end fire burns and red
// dots run, half a ball apart, from the front ball to the end; a point earlier neither shows.
TEST_F(ResultTest, TheDangerWarningsStartWhereTheLastTwentyBallsOfThePathBegin) {
    // This first level serves only to measure the path; each round below starts its own.
    startWith("RYGo");
    const double zone = 20 * kBallSpacing;
    int start = lastIndexOf(game().m_LinePoints[0]);
    // Adds up the steps backwards from the end until they make up the zone. With points 4 apart
    // and a zone of 10 the sum goes 4, 8, 12, and `start` stops three points before the last.
    for (double left = 0; left < zone; --start)
        left += game().m_LinePoints[0][start].distance(game().m_LinePoints[0][start - 1]);

    for (const int front : {start - 1, start}) {
        SCOPED_TRACE(front - start);
        startWith("RYGo");
        const Polyline& path = game().m_LinePoints[0];
        holdFrontAt(front);
        const bool inDanger = front == start;
        // Nothing is shown before two seconds of play.
        EXPECT_TRUE(dotsIn(100).empty());
        EXPECT_FALSE(game().m_EndFires[0]->isVisible());

        // The 100 frames before and these 80 lie on either side of the two-second mark at frame
        // 120.
        const Polyline dots = dotsIn(80);
        EXPECT_EQ(game().m_EndFires[0]->isVisible(), inDanger);
        if (!inDanger) {
            EXPECT_TRUE(dots.empty());
            continue;
        }
        // A dot stands at the first point at least half a ball on from the last.
        const float half = kBallSpacing / 2;
        // The distance between neighbouring points is the most by which a dot can overshoot its
        // half ball, so gaps run from `half` up to, but not including, `half + apart`.
        const float apart = path.back().distance(path[lastIndexOf(path) - 1]);
        // The zone is 20 balls long and a dot comes every half ball, so there can be 40 at most.
        // The lower bound assumes the widest possible gap each time.
        ASSERT_GE(dots.size(), static_cast<std::size_t>(zone / (half + apart)));
        EXPECT_LE(dots.size(), static_cast<std::size_t>(zone / half));
        EXPECT_LT(dots.front().distance(ball(0)->getPosition()), half + apart);
        EXPECT_LT(dots.back().distance(path.back()), half + apart);
        for (std::size_t dot = 1; dot < dots.size(); ++dot) {
            // The hundredth allows for rounding in the float positions.
            EXPECT_GE(dots[dot].distance(dots[dot - 1]), half - 0.01f) << dot;
            EXPECT_LT(dots[dot].distance(dots[dot - 1]), half + apart) << dot;
        }
    }
}

// Back pauses only during the route flash and play, and continuing goes on from where the level was.
TEST_F(ResultTest, BackPausesTheFlashAndPlayAndContinuingGoesOnFromThere) {
    const auto flashes = [] {
        return std::ranges::count_if(game().getChildren(),
                                     [](Node* child) { return child->getLocalZOrder() == z::kRouteFlash; });
    };

    // `start` would run past the flash to `Playing`, so the scene is put up by hand and stepped
    // only three frames.
    gameState = GameState::Over;
    Director::getInstance()->replaceScene(GameScene::createScene());
    step(3);
    ASSERT_EQ(gameState, GameState::RouteFlash);
    pressBack();
    EXPECT_EQ(gameState, GameState::Paused);
    EXPECT_EQ(panelsOf<LayerPause>(), 1);
    const auto paused = flashes();
    step(60);
    // Flashes already on the screen may still go during the pause, but no new ones may appear.
    EXPECT_LE(flashes(), paused) << "the flash stands still";
    pressBack();
    EXPECT_EQ(gameState, GameState::RouteFlash);
    EXPECT_TRUE(runUntil(GameState::Playing));

    startWith("RYGBo");
    // Lets go of the held chain; otherwise it would stand still with or without a pause and the
    // comparison would show nothing.
    game().setNewPlayerGuide(false);
    step(30);
    pressBack();
    EXPECT_EQ(gameState, GameState::Paused);
    const Vec2 held = ball(0)->getPosition();
    step(60);
    EXPECT_EQ(ball(0)->getPosition(), held);
    pressBack();
    EXPECT_EQ(gameState, GameState::Playing);
    step(60);
    EXPECT_NE(ball(0)->getPosition(), held);

    const struct {
        const char* name;
        GameState state;
        std::function<void()> reach;
    } refused[] = {
        {"the run-out", GameState::RunOut, [] { game().handleGameDefeat(); }},
        {"the win tally", GameState::WinTally, [] { shoot('R', 0, false); }},
    };
    // The same chain serves both cases: a defeat sends it into the run-out, while a third red
    // clears it and starts the tally. In both, back must change neither the state nor the HUD.
    for (const auto& [name, state, reach] : refused) {
        SCOPED_TRACE(name);
        startWith("      RRo");
        reach();
        ASSERT_TRUE(runUntil(state));
        pressBack();
        EXPECT_EQ(gameState, state);
        EXPECT_EQ(panelsOf<LayerPause>(), 0);
    }
}

// A win keeps the better of the old and the new result and raises the player's total by the gain alone; a
// defeat adds one to the defeats in a row, which the next win clears. The next stage opens unless already
// won.
TEST_F(ResultTest, AResultKeepsTheBetterRecordAndTheTotalGrowsByTheGain) {
    constexpr int kStage = kLevel - 1;
    constexpr int kOtherStages = 1000;  // The best scores of the levels won before.
    const auto won = [](int stars, int best, int defeats = 0) {
        StageInfo stage;
        stage.played = 1;
        stage.stars = stars;
        stage.best = best;
        stage.straightlose = defeats;
        return stage;
    };
    StageInfo lostTwice;
    lostTwice.straightlose = 2;
    struct Expected {
        int stars, best, total, defeats;
    };
    const struct {
        const char* name;
        StageInfo before, next;
        bool win;
        int score;
        Expected after;
    } cases[] = {
        {"a first win", {}, {}, true, 250, {2, 250, 1250, 0}},
        {"a better replay", won(1, 150), {}, true, 250, {2, 250, 1250, 0}},
        {"a worse replay", won(2, 400), {}, true, 120, {2, 400, 1400, 0}},
        {"a win after defeats", lostTwice, {}, true, 120, {1, 120, 1120, 0}},
        {"a win before a stage already won", won(1, 150), won(3, 900), true, 250, {2, 250, 1250, 0}},
        {"a second defeat", won(2, 400, 1), {}, false, 120, {2, 400, 1400, 2}},
    };
    for (const auto& [name, before, next, win, score, expected] : cases) {
        SCOPED_TRACE(name);
        // Completes a stage with the fields that a stored one needs and returns it as stored, for
        // comparison after the level.
        const auto stored = [](StageInfo stage, int index) {
            stage.open = 1;
            stage.stageID = index;
            stage.loaded = true;
            stageRecord()->SetStageInfo(stage);
            return stage;
        };
        stored(before, kStage);
        const StageInfo nextBefore = stored(next, kStage + 1);
        // The total has to contain the old best, since a result adds only its gain. In the better
        // replay it starts at 1000 + 150, the new best of 250 gains 100, and 1250 comes out; in
        // the worse replay 120 is under 400 and the total stays 1400.
        playerRecord()->m_HighScore = kOtherStages + before.best.GetValue();
        start();
        game().m_GameLayer->AddScore(score);
        game().m_GameLayer->GameOver(win, 0);

        const StageInfo after = stageRecord()->GetStageInfo(kStage);
        EXPECT_EQ(after.stars.GetValue(), expected.stars);
        EXPECT_EQ(after.best.GetValue(), expected.best);
        EXPECT_EQ(after.straightlose.GetValue(), expected.defeats);
        // A win sets the mark and a defeat leaves it as it was, so a stage once won stays won.
        EXPECT_EQ(after.played.GetValue(), before.played.GetValue() | static_cast<int>(win));
        EXPECT_EQ(playerRecord()->m_HighScore.GetValue(), expected.total);
        const StageInfo nextAfter = stageRecord()->GetStageInfo(kStage + 1);
        EXPECT_EQ(nextAfter.open.GetValue(), 1);
        // Opening the next stage must not overwrite its own result, such as the three stars and
        // 900 points of the stage already won.
        EXPECT_EQ(nextAfter.stars.GetValue(), nextBefore.stars.GetValue());
        EXPECT_EQ(nextAfter.best.GetValue(), nextBefore.best.GetValue());
        EXPECT_EQ(panelsOf<LayerWin>(), win ? 1 : 0);
        EXPECT_EQ(panelsOf<LayerFailed>(), win ? 0 : 1);
    }
}

namespace {

class NextLevelTest : public FreshGameTest {
protected:
    /// How the game goes on from the level after a win, and the level or the screen that it comes to.
    static std::string goOnFrom(int level) {
        // One frame after the call the new scene is running, and the type of its first child tells
        // which way the game took: `HelloWorld` for the level itself, `CommonTransferScene` for
        // the loading screen.
        Harness::goToLevel(level).nextLevel();
        Harness::step();
        Director& director = *Director::getInstance();
        const Scene* next = director.getRunningScene();
        const Node* layer = next->getChildren().front().get();
        const std::string how = dynamic_cast<const HelloWorld*>(layer)                    ? "at once"
                                : dynamic_cast<const Common::CommonTransferScene*>(layer) ? "loading first"
                                                                                          : "?";
        // A change of scene may take several frames; the name is read only when another scene runs
        // and the change is complete.
        Harness::stepUntil("the next screen",
                           [&] { return director.getRunningScene() != next && !director.isChangingScene(); });
        const std::string where = GameScene::shared()
                                      ? "level " + std::to_string(Level::getInstance()->m_LevelID)
                                      : director.getRunningScene()->getName();
        return how + ", " + where;
    }

    static void open(int gate) {
        playerRecord()->getUnlockItemOpen(gate);
        playerRecord()->setUnlockItemOpen(gate);
    }
};

}  // namespace

// After a win the next level starts at once where it needs the same pictures, by way of the loading screen
// where it needs others, and the map takes its place while it is shut.
TEST_F(NextLevelTest, TheNextLevelStartsAtOnceOrAfterLoadingOrTheMapShowsWhileItIsShut) {
    // The cases share one game, so their order matters: a gate once opened stays open. Level 17 is
    // tried shut and then opened, and levels 20 and 21 rely on its gate; level 100 is likewise
    // tried before and after its own gate opens.
    const Level& levels = *Level::getInstance();
    const struct {
        const char* name;
        int from;
        std::function<void()> before;
        std::string shows;
    } cases[] = {
        {"the same pictures", 1, [] {}, "at once, level 2"},
        {"a shut chapter", 16, [] {}, "loading first, UIMapScene"},
        {"the chapter opened", 16, [] { open(1); }, "at once, level 17"},
        {"a boss", 19, [] {}, "loading first, level 20"},
        {"after a boss", 20, [] {}, "loading first, level 21"},
        {"another background", 32, [] { open(2); }, "loading first, level 33"},
        {"a shut level in an open chapter", 99, [] { open(4); }, "loading first, UIMapScene"},
        {"the level opened", 99, [] { open(5); }, "loading first, level 100"},
    };
    for (const auto& [name, from, before, shows] : cases) {
        SCOPED_TRACE(name);
        before();
        EXPECT_EQ(goOnFrom(from), shows);
        // The number moves on even where the map is shown in place of the level.
        EXPECT_EQ(scene_num, from + 1);
    }
    // Confirms what the cases assume: 32 and 33 differ in background, 16 and 17 do not.
    ASSERT_NE(levels.getMapBgOfLevel(32), levels.getMapBgOfLevel(33));
    ASSERT_EQ(levels.getMapBgOfLevel(16), levels.getMapBgOfLevel(17));
    EXPECT_EQ(goOnFrom(kLevelCount), "loading first, UIMapScene") << "the last level's own gate is shut";
    // There is no level after the last, so the number stays.
    EXPECT_EQ(scene_num, kLevelCount);
}

// A boss level is won when the boss dies: every ball of the chains and its shadow fade out within a second.
TEST_F(ResultTest, WhenTheBossDiesTheChainsAndTheirShadowsFadeOutInASecond) {
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    step(120);
    // A shadow is recognised by its place, 6 units to the left of and below its ball. Both are
    // gathered before the boss dies, while the positions still match.
    std::vector<const Node*> faded;
    for (const BallSprite* ball : game().m_LineBalls[0]) {
        faded.push_back(ball);
        if (ball->m_IsThruster) continue;
        for (const Node* child : game().getChildren()) {
            if (child != ball && child->getPosition() == ball->getPosition() - Vec2{6, 6})
                faded.push_back(child);
        }
    }
    ASSERT_GT(faded.size(), 10u);
    for (int hit = 0; hit < 7; ++hit) game().m_BossControl->bossBeAttacked();
    ASSERT_TRUE(runUntil(GameState::BossDying));
    // Half a second into the fade everything must still be visible in part; 31 frames more make
    // 61, just over a second, and nothing may be left.
    step(30);
    EXPECT_TRUE(std::ranges::all_of(faded, [](const Node* node) { return node->getOpacity() > 0; }));
    step(31);
    for (const Node* node : faded) EXPECT_EQ(node->getOpacity(), 0);
}

// However long a frame takes, the level moves on by a thirtieth of a second at most.
TEST_F(ResultTest, ALongFrameAdvancesTheLevelByAThirtiethOfASecondOnly) {
    startWith("RYGBo");
    game().setNewPlayerGuide(false);
    step(60);
    Director& director = *Director::getInstance();
    // The chain is on the straight top row, so the change in x is the whole distance it moved.
    const auto advance = [&](float seconds) {
        const float x = ball(0)->getPositionX();
        const float time = game().getTimeLong();
        director.step(seconds);
        return std::pair{ball(0)->getPositionX() - x, game().getTimeLong() - time};
    };
    const auto [sixtieth, sixtiethTime] = advance(1.0f / 60);
    const auto [long_, longTime] = advance(0.1f);
    ASSERT_GT(sixtieth, 0);
    // A frame of 0.1 s is cut to 1/30 s, twice the ordinary 1/60 s, so the chain moves twice as
    // far and not six times.
    EXPECT_NEAR(long_, 2 * sixtieth, 0.01f);
    EXPECT_NEAR(sixtiethTime, 1.0f / 60, 1e-5f);
    EXPECT_NEAR(longTime, 1.0f / 30, 1e-5f);
}

// A shot that has hit the chain glides into its place even while the level is paused.
TEST_F(ResultTest, AShotThatHasHitGoesOnGlidingIntoItsPlaceDuringAPause) {
    startWith("BRYRYRGYRo");
    // Colour 4 is blue. The target is the green ball at index 6, and the chain has no neighbours
    // that a blue ball could complete to three, so the shot stays in it.
    game().m_GunBalls[0]->changeFrameName(4);
    tap(ball(6)->getPosition());
    // Stops at the first frame in which the shot pushes into the chain, so that the pause falls in
    // the middle of the glide.
    for (int frame = 0; frame < 40 && game().m_ShoveRecords.empty(); ++frame) step();
    ASSERT_EQ(game().m_ShoveRecords.size(), 1u);
    pressBack();
    ASSERT_EQ(gameState, GameState::Paused);
    step(40);
    EXPECT_TRUE(game().m_ShoveRecords.empty());
    // The tap is aimed at the middle of the green ball, so blue may settle on either side of it.
    EXPECT_THAT(chain(), testing::AnyOf("BRYRYRBGYRo", "BRYRYRGBYRo"));
}

// An epic level opens with its banner, under which the level has not begun: the state stays as it was and
// back pauses nothing. Play starts with the route flash once the banner has gone, after about 1.9 s.
TEST_F(ResultTest, AnEpicLevelBeginsOnlyAfterItsBanner) {
    record().isEpic = 1;
    gameState = GameState::Over;
    Director::getInstance()->replaceScene(GameScene::createScene());
    // 100 frames are about 1.7 s, with the banner still up. The frame in `pressBack` and the 20
    // after it bring the time to about 2 s, when the banner has gone.
    step(100);
    EXPECT_NE(game().getChildByName("epicMarskLayer"), nullptr);
    EXPECT_EQ(gameState, GameState::Over);
    pressBack();
    EXPECT_EQ(panelsOf<LayerPause>(), 0);
    step(20);
    EXPECT_EQ(game().getChildByName("epicMarskLayer"), nullptr);
    EXPECT_EQ(gameState, GameState::RouteFlash);
}

// A level is lost when a front ball comes within 20 points of its path's end, and the chains then run on
// until every last ball is within 10. A loss takes the thrusters off the chains; a revive offer keeps them.
TEST_F(ResultTest, TheLevelIsLostTwentyPointsFromTheEndAndRunsOutToTenWithoutThrusters) {
    const auto thrusters = [] {
        return std::ranges::count_if(game().m_LineBalls[0],
                                     [](const BallSprite* ball) { return ball->m_IsThruster; });
    };
    // The path has 450 lead-in points and 766 from the file, 1216 in all. A front ball at index
    // 1195 is still in play, and one at 1196 loses.
    for (const int fromEnd : {21, 20}) {
        startWith("RYGBo");
        const int points = static_cast<int>(game().m_LinePoints[0].size());
        holdFrontAt(points - fromEnd);
        ASSERT_EQ(thrusters(), 1);
        step();
        EXPECT_EQ(gameState, fromEnd > 20 ? GameState::Playing : GameState::RunOut) << fromEnd;
    }
    EXPECT_EQ(thrusters(), 0);
    const int points = static_cast<int>(game().m_LinePoints[0].size());
    while (gameState == GameState::RunOut) {
        // Checked before each frame: while the run-out lasts, the last ball must not have reached
        // the final 10 points, so the level ends neither early nor late.
        ASSERT_LT(game().m_LineBalls[0].back()->m_PointIndex, points - 10);
        step();
    }
    ASSERT_EQ(gameState, GameState::Over);
    EXPECT_GE(game().m_LineBalls[0].back()->m_PointIndex, points - 10);

    Host::install(std::make_unique<HostWithVideo>());
    // The loss above was the first in a row.
    for (int defeat = 2; defeat <= 3; ++defeat) {
        startWith("RYGBo");
        game().handleGameDefeat();
    }
    ASSERT_EQ(gameState, GameState::ReviveOffer);
    EXPECT_EQ(thrusters(), 1);
}

namespace {

using HudTest = FreshGameTest;

}  // namespace

// The bar fills towards the three-star score, with a mark at each star score; a score that reaches one lights
// its mark, one a time.
TEST_F(HudTest, TheBarFillsTowardsThreeStarsAndLightsTheMarkOfEachStarScoreReached) {
    constexpr int kLevel = 2;
    UIGameLayer& hud = *Harness::goToLevel(kLevel).m_GameLayer;
    // Looks for a progress timer that has the HUD among its parents, so that one elsewhere on the
    // screen is not taken for the score bar.
    const auto* bar = dynamic_cast<const ProgressTimer*>(Harness::find([&](Node& node) {
        for (const Node* up = &node; up; up = up->getParent()) {
            if (up == &hud) return dynamic_cast<ProgressTimer*>(&node) != nullptr;
        }
        return false;
    }));
    ASSERT_NE(bar, nullptr);
    const ArmsData& level = Level::swi[kLevel - 1];
    const std::array scores{static_cast<int>(level.oneStarScore), static_cast<int>(level.twoStarScore),
                            static_cast<int>(level.threeStarScore)};
    SpriteFrame* lit = SpriteFrameCache::getInstance()->findSpriteFrame("Gameresault_chapter_star.png");
    ASSERT_NE(lit, nullptr);
    const auto marks = [&] {
        std::vector<const ui::ImageView*> found;
        for (const Node* child : bar->getChildren()) {
            if (const auto* mark = dynamic_cast<const ui::ImageView*>(child)) found.push_back(mark);
        }
        // Sorted from left to right, so that index 0 is the one-star mark and index 2 the
        // three-star mark.
        std::ranges::sort(found, {}, [](const Node* mark) { return mark->getPositionX(); });
        return found;
    };
    ASSERT_EQ(marks().size(), 3u);
    for (int star = 0; star < 3; ++star) {
        // A mark's place is its share of the three-star score: for scores of 200, 400 and 700 on a
        // bar 350 wide, the marks stand at 100, 200 and 350.
        EXPECT_NEAR(
            marks()[star]->getPositionX(),
            bar->getContentSize().width * static_cast<float>(scores[star]) / static_cast<float>(scores[2]),
            0.01f);
        EXPECT_NE(marks()[star]->getPicture(), lit);
    }

    // The first two steps test the limit itself: one point short lights nothing, and the point
    // that reaches the score lights the mark.
    const struct {
        int add;
        int stars;
    } steps[] = {
        {scores[0] - 1, 0},
        {1, 1},
        {scores[2] - scores[0], 2},  // Past two star scores at once: one star now,
        {0, 3},                      // the next with the next points.
    };
    int score = 0;
    for (const auto& [add, stars] : steps) {
        score += add;
        SCOPED_TRACE(score);
        hud.AddScore(add);
        EXPECT_EQ(hud.getCurrentStar(), stars);
        EXPECT_NEAR(bar->getPercentage(), 100.0f * static_cast<float>(score) / static_cast<float>(scores[2]),
                    0.01f);
        ASSERT_EQ(marks().size(), 3u);
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(marks()[star]->getPicture() == lit, star < stars) << star;
    }
}

// On two paths a path that has run dry does not hold the run-out back: the other's last ball decides.
TEST_F(ResultTest, ARunOutOnTwoPathsWaitsOnlyForThePathsThatHaveBalls) {
    // Two straight rows, each on its own line of the file, under the name "shuang", which makes
    // the level expect two paths.
    std::string paths;
    for (int x = 0; x < 1300; x += 4) paths += format("%d,100;", x);
    paths += "\n";
    for (int x = 0; x < 1300; x += 4) paths += format("%d,660;", x);
    ASSERT_TRUE(FileUtils::writeFile(m_Folder + "shuang.txt", paths + "0,0;680,400;1,0;\n"));
    record().pathName = "shuang";
    start();
    // Both paths need balls first: one to be emptied, the other to run out.
    for (int frame = 0; frame < 600 && std::ranges::any_of(game().m_LineBalls, &BallList::empty); ++frame)
        step();
    ASSERT_FALSE(game().m_LineBalls[1].empty());
    // Takes away the whole chain of the second path, from its first ball to its last, before the
    // defeat.
    game().clearball(0, static_cast<int>(game().m_LineBalls[1].size()) - 1, 1, 0);
    ASSERT_TRUE(game().m_LineBalls[1].empty());
    game().handleGameDefeat();
    ASSERT_EQ(gameState, GameState::RunOut);
    ASSERT_TRUE(runUntil(GameState::Over));
    EXPECT_GE(game().m_LineBalls[0].back()->m_PointIndex, std::ssize(game().m_LinePoints[0]) - 10);
}
