#include <gmock/gmock.h>

#include "data/Data_Option.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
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
            case Answer::Wait:
                settle(10);
                EXPECT_FALSE(Harness::find("UIDialogReverse")) << "the offer runs out in ten seconds";
                loseUntil("UIDialogStageFailed");
                break;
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
