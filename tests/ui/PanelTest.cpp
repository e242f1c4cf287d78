#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "data/Data_Option.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
#include "game/ScoreControl.h"
#include "game/UIGameLayer.h"
#include "shell/SpriteFactory.h"
#include "shell/widgets/KepLabel.h"
#include "ui/LayerFailed.h"
#include "ui/LayerWin.h"
#include "ui/MsgDispatch.h"
#include "ui/ScreenTest.h"

using namespace vorla;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<RecordingHost::Arguments>;

class PanelTest : public ScreenTest {
protected:
    static void openPause() {
        Harness::pressBack();
        settle();
    }
    static void closePause() {
        Harness::pressBack();
        settle(1);
    }
    /// Lets the chains run out and waits for what the level then shows.
    static void loseUntil(const std::string& shown) {
        playUntil(shown, [&] { return Harness::find(shown) != nullptr; });
        settle();
    }
    Calls fullAds() const { return host().callsOf("showFullScreenADDirectly"); }

    /// What the number labels on a panel's picture read, in the order they were put there.
    static std::vector<std::string> numbersOn(const std::string& picture) {
        std::vector<std::string> numbers;
        for (const Node* part : need(picture).getChildren()) {
            if (dynamic_cast<const KepLabel*>(part)) numbers.push_back(textOf(*part, "gamedigit_score_"));
        }
        return numbers;
    }
    /// Waits until the scene that played a level is gone and another plays.
    static void waitForANewLevel(const Weak<GameScene>& old) {
        Harness::stepUntil("a new level",
                           [&] { return !old && GameScene::shared() && gameState == GameState::Playing; });
    }
};

}  // namespace

// The third panel on the early levels asks for a full-screen ad, and every second one later on: once as
// it is built and once when its buttons are up.
TEST_F(PanelTest, PanelsPaceTheirFullScreenAds) {
    struct Case {
        int level;
        int panelsPerAd;
    };
    for (const Case& paced : {Case{2, 3}, Case{25, 2}}) {
        play(paced.level);
        for (int panel = 1; panel <= 2 * paced.panelsPerAd; ++panel) {
            const auto since = [this, before = fullAds().size()] {
                const Calls calls = fullAds();
                return Calls(calls.begin() + static_cast<long>(before), calls.end());
            };
            Harness::pressBack();
            const Calls built = since();
            settle();
            const Calls all = since();
            if (panel % paced.panelsPerAd == 0) {
                EXPECT_THAT(built, ElementsAre(ElementsAre(0))) << paced.level << ", panel " << panel;
                EXPECT_THAT(all, ElementsAre(ElementsAre(0), ElementsAre(1)))
                    << paced.level << ", panel " << panel;
            } else {
                EXPECT_THAT(all, IsEmpty()) << paced.level << ", panel " << panel;
            }
            closePause();
        }
    }
}

// Under a native ad a panel has no picture: the ad takes its place, 860 x 489 points above the buttons.
// The win panel lifts both 20 points more when the host shows no banner with the ad.
TEST_F(PanelTest, NativeAdsTakeThePlaceOfThePanelPictures) {
    struct Case {
        const char* panel;
        const char* picture;
        const char* replay;
        int withBanner;
        float buttonY;
        int adY;
    };
    const Case cases[] = {
        {"UIDialogGamePause", "level_paused_bg.png", "AllButton_replay_noshadow.png", 0, 101, 196},
        {"UIDialogStageFailed", "Gameresault_failed_bg.png", "AllButton_replay_noshadow.png", 0, 101, 196},
        {"UIDialogStageWin", "Gameresault_win_bg", "AllButton_replay_noshadow.png", 0, 121, 216},
        {"UIDialogStageWin", "Gameresault_win_bg", "AllButton_replay_noshadow.png", 1, 101, 196},
    };
    host().answer("canPlayNativeAd", 1);
    host().answer("getNativeWithNgs", 1);  // Also when a full-screen ad is due.
    for (const Case& layout : cases) {
        host().answer("getNativeWithBanner", layout.withBanner);
        const std::size_t before = host().callsOf("playNativeAd").size();
        play(2);
        const std::string panel = layout.panel;
        if (panel == "UIDialogGamePause") {
            openPause();
        } else {
            ASSERT_TRUE(finish(panel == "UIDialogStageWin"));
        }

        EXPECT_FALSE(Harness::find(layout.picture)) << panel;
        const ui::Button* replay = findButton(layout.replay, panel);
        ASSERT_TRUE(replay) << panel;
        EXPECT_FLOAT_EQ(replay->getPositionY(), layout.buttonY) << panel;
        const Calls ads = host().callsOf("playNativeAd");
        ASSERT_GT(ads.size(), before) << panel;
        EXPECT_THAT(ads.back(), ElementsAre(860, 489, 252, layout.adY)) << panel;
    }
}

TEST_F(PanelTest, TheThirdDefeatInARowOffersARevive) {
    enum class Answer { Wait, Back, Video, VideoClosed };
    struct Case {
        int videoReady;
        Answer answer;
    };
    for (const Case& offer : {Case{1, Answer::Wait}, Case{1, Answer::Back}, Case{1, Answer::Video},
                              Case{1, Answer::VideoClosed}, Case{0, {}}}) {
        host().answer("canPlayVideo", offer.videoReady);
        for (int defeat = 1; defeat <= 2; ++defeat) {
            play(3);
            loseUntil("UIDialogStageFailed");
        }
        play(3);
        if (!offer.videoReady) {
            loseUntil("UIDialogStageFailed");
            EXPECT_FALSE(Harness::find("UIDialogReverse"));
            continue;
        }
        loseUntil("UIDialogReverse");
        EXPECT_EQ(gameState, GameState::ReviveOffer);
        switch (offer.answer) {
            case Answer::Wait: {
                // Three seconds have passed since it dropped in, which took a quarter of one.
                const auto& bar = dynamic_cast<const ui::LoadingBar&>(*Harness::find(
                    [](Node& node) { return dynamic_cast<ui::LoadingBar*>(&node) != nullptr; }));
                EXPECT_NEAR(bar.getPercent(), 72.5, 1);
                settle(5);
                EXPECT_NEAR(bar.getPercent(), 22.5, 1);
                settle(5);
                EXPECT_FALSE(Harness::find("UIDialogReverse")) << "the offer runs out in ten seconds";
                loseUntil("UIDialogStageFailed");
                break;
            }
            case Answer::Back:
                Harness::pressBack();
                loseUntil("UIDialogStageFailed");
                break;
            case Answer::Video:
                press(*findButton("reborn_button_free.png", "UIDialogReverse"));
                EXPECT_TRUE(Harness::find("UIDialogGamePause"));
                EXPECT_EQ(host().callsOf("playVideo").size(), 1u);
                EXPECT_TRUE(GameScene::shared()->m_Reborn);
                break;
            case Answer::VideoClosed:  // What the host's video would tell: a reward, then that it closed.
                MsgDispatch::getInstance()->insertMsg(1);
                EXPECT_TRUE(Harness::find("UIDialogReverse")) << "a reward alone changes nothing";
                MsgDispatch::getInstance()->insertMsg(2);
                settle(1);
                EXPECT_FALSE(Harness::find("UIDialogReverse"));
                EXPECT_TRUE(GameScene::shared()->m_Reborn);
                EXPECT_EQ(gameState, GameState::Playing);
                break;
        }
    }
}

// Winning level 3 asks once for a rating, until the player has rated.
TEST_F(PanelTest, WinningLevelThreeAsksForARatingUntilRated) {
    const auto winLevelThree = [] {
        EXPECT_TRUE(finish(true));
        ASSERT_TRUE(Harness::find("UIDialogStageWin"));
        settle();
    };
    const auto replay = [] {
        Harness::tap(*findButton("AllButton_replay.png", "UIDialogStageWin"));
        Harness::stepUntil("the replay", [] { return gameState == GameState::Playing; });
    };

    play(2);
    winLevelThree();
    EXPECT_FALSE(Harness::find("ratePanel")) << "only level 3 asks";

    play(3);
    winLevelThree();
    ASSERT_TRUE(Harness::find("ratePanel"));
    EXPECT_FALSE(Harness::find("Gameresault_win_bg"));
    press("laterBtn");
    EXPECT_FALSE(Harness::find("ratePanel"));
    EXPECT_TRUE(Harness::find("Gameresault_win_bg"));

    replay();
    winLevelThree();
    press("rateBtn");
    EXPECT_EQ(host().callsOf("commentApp").size(), 1u);
    EXPECT_EQ(optionRecord()->m_RateState.GetValue(), 1);
    EXPECT_TRUE(Harness::find("Gameresault_win_bg"));

    replay();
    winLevelThree();
    EXPECT_FALSE(Harness::find("ratePanel"));
}

// Continue plays on where the level stood; replay starts the level afresh; the map button leaves it. The
// back key on a result panel leaves for the map.
TEST_F(PanelTest, EachPanelButtonPlaysOnStartsAgainOrLeaves) {
    enum class Panel { Pause, Fail, Win };
    enum class Then { PlaysOn, StartsAgain, Leaves };
    struct Case {
        Panel panel;
        const char* button;  ///< Null for the back key.
        Then then;
    };
    const Case cases[] = {
        {Panel::Pause, "AllButton_continue.png", Then::PlaysOn},
        {Panel::Pause, "AllButton_replay.png", Then::StartsAgain},
        {Panel::Pause, "AllButton_gamemap.png", Then::Leaves},
        {Panel::Fail, "AllButton_replay.png", Then::StartsAgain},
        {Panel::Fail, "AllButton_gamemap.png", Then::Leaves},
        {Panel::Fail, nullptr, Then::Leaves},
        {Panel::Win, nullptr, Then::Leaves},
    };
    constexpr const char* kPanels[] = {"UIDialogGamePause", "UIDialogStageFailed", "UIDialogStageWin"};
    for (const Case& pressed : cases) {
        const char* panel = kPanels[static_cast<int>(pressed.panel)];
        SCOPED_TRACE(testing::Message()
                     << panel << ", " << (pressed.button ? pressed.button : "the back key"));
        const Weak<GameScene> level = &play(2);
        switch (pressed.panel) {
            case Panel::Pause: openPause(); break;
            case Panel::Fail: loseUntil(panel); break;
            case Panel::Win: ASSERT_TRUE(finish(true)); break;
        }
        ASSERT_TRUE(Harness::find(panel));
        if (pressed.button) {
            Harness::tap(*findButton(pressed.button, panel));
        } else {
            Harness::pressBack();
        }
        switch (pressed.then) {
            case Then::PlaysOn:
                settle(1);
                EXPECT_TRUE(level);
                EXPECT_FALSE(Harness::find(panel));
                EXPECT_EQ(gameState, GameState::Playing);
                break;
            case Then::StartsAgain:
                waitForANewLevel(level);
                EXPECT_EQ(scene_num, 2);
                break;
            case Then::Leaves: Harness::waitForScene("UIMapScene"); break;
        }
    }
}

// The pause and result panels show the level's numbers beside the best score of the level and the running
// total of best scores up to it.
TEST_F(PanelTest, PanelsShowTheScoreBesideTheBestAndTheTotal) {
    for (const auto& [level, best] : {std::pair{1, 5000}, {2, 99999}}) {
        StageInfo stage = stageRecord()->GetStageInfo(level - 1);
        stage.best = best;
        stageRecord()->SetStageInfo(stage);
    }
    const auto score = [] { return std::to_string(GameScene::shared()->m_GameLayer->getCurrentScore()); };
    const auto combo = [] { return std::to_string(GameScene::shared()->m_GameLayer->m_ComboCount); };

    play(2);
    ASSERT_TRUE(finish(false));
    // Level, combo, score, best, total.
    EXPECT_THAT(numbersOn("Gameresault_failed_bg.png"),
                ElementsAre("2", combo(), score(), "99999", "104999"));

    play(2);
    ASSERT_TRUE(finish(true));
    EXPECT_NE(score(), "0");
    EXPECT_THAT(numbersOn("Gameresault_win_bg"), ElementsAre("2", combo(), score(), "99999", "104999"));

    play(2);
    settle(5);
    openPause();
    // Combo, score, best, total.
    EXPECT_THAT(numbersOn("level_paused_bg.png"),
                ElementsAre(std::to_string(ScoreControl::shared()->getCombo()), score(), "99999", "104999"));
}

// On a boss level the panels show the boss's pictures, and neither numbers nor stars.
TEST_F(PanelTest, OnABossLevelThePanelsShowTheBossPicturesAndNoNumbers) {
    struct Case {
        const char* picture;  ///< The name of the panel's picture node.
        const char* bossPicture;
        std::function<Node*()> open;
    };
    const Case cases[] = {
        {"level_paused_bg.png", "single/GameBattleScence_pause_bossbg.png",
         [] { return openPause(), &need("UIDialogGamePause"); }},
        // The boss holds its chain until it is first hit, so these open as the level's end would.
        {"Gameresault_failed_bg.png", "single/GameBattleScence_failed_bossbg.png",
         [] { return LayerFailed::create(0, 1000, 3); }},
        {"Gameresault_win_bg", "single/GameBattleScence_winner_bossbg.png",
         [] { return LayerWin::create(3, 1000, 3); }},
    };
    play(20);
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.picture);
        Node* panel = shown.open();
        if (!panel->getParent()) GameScene::shared()->m_GameLayer->addChild(panel, 200);
        settle();
        const auto& picture = dynamic_cast<const Sprite&>(need(shown.picture));
        EXPECT_EQ(picture.getTexture(), TextureCache::getInstance()->findTexture(
                                            Common::SpriteFactory::GenResName(shown.bossPicture)));
        EXPECT_THAT(numbersOn(shown.picture), IsEmpty());
        EXPECT_FALSE(picture.getChildByName("star_1"));
        panel->removeFromParent();
        Harness::step();
    }
}

// One star fills the middle frame, two the middle and the right one, three all three.
TEST_F(PanelTest, TheWinPanelFillsTheFramesOfTheStarsWon) {
    struct Case {
        int stars;
        std::array<bool, 3> filled;
    };
    const Case cases[] = {{0, {false, false, false}},
                          {1, {false, true, false}},
                          {2, {false, true, true}},
                          {3, {true, true, true}}};
    play(2);
    openPause();  // The chains wait while the panels come and go.
    for (const Case& won : cases) {
        SCOPED_TRACE(won.stars);
        // As the end of a level opens it.
        Node* panel = LayerWin::create(won.stars, 1000, 3);
        GameScene::shared()->m_GameLayer->addChild(panel, 200);
        settle();
        const Node& picture = need("Gameresault_win_bg");
        for (int frame = 1; frame <= 3; ++frame) {
            const Node* starFrame = picture.getChildByName("star_" + std::to_string(frame));
            ASSERT_TRUE(starFrame);
            const bool filled = std::ranges::any_of(picture.getChildren(), [&](const Node* part) {
                return shows(*part, "Gameresault_chapter_star.png") &&
                       part->getPosition().distance(starFrame->getPosition()) < 5 &&
                       part->getScale() == starFrame->getScale();
            });
            EXPECT_EQ(filled, won.filled[frame - 1]) << "frame " << frame;
        }
        panel->removeFromParent();
        Harness::step();
    }
}

// The next-level button starts the level after the one won. Where each next level leads is told in the
// game's own tests.
TEST_F(PanelTest, TheNextLevelButtonStartsTheLevelAfterTheOneWon) {
    const Weak<GameScene> level = &play(2);
    ASSERT_TRUE(finish(true));
    Harness::tap(*findButton("AllButton_nextlevel.png", "UIDialogStageWin"));
    waitForANewLevel(level);
    EXPECT_EQ(scene_num, 3);
}
