/*
 * Walks from the title screen into level 1 by taps and one back key, checking after each action
 * which click paths were reported. The steps share one running game, so each starts on the screen
 * that the one before it left.
 */
#include <gmock/gmock.h>

#include "ui/ScreenTest.h"

using testing::ElementsAre;

using ClickPathTest = ScreenTest;

TEST_F(ClickPathTest, EachTapOnTheWayIntoALevelReportsItsPathOnceAndOnlyDialogsReportPages) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> reports;
    };
    const std::vector<Step> steps{
        {"options", [] { press("btn_T_option"); }, {"UIHomeScene/HomeScreen_bg/btn_T_option"}},
        {"closing options",
         [] { press(*findButton("AllButton_close.png", "UIDialogGameOption")); },
         {"UIHomeScene/UIDialogGameOption"}},
        {"help", [] { press("btn_T_help"); }, {"UIHomeScene/HomeScreen_bg/btn_T_help"}},
        {"the back key on help", [] { Harness::pressBack(), settle(); }, {"UIHomeScene/UIDialogHelp"}},
        {"start", [] { enterMap(); }, {"UIHomeScene/HomeScreen_bg/btn_T_play"}},
        {"a locked chapter", [] { press(*findButton("Maps_cut_128_49.png", "UIMapScene")); }, {}},
        {"chapter 1", [] { openChapter(1); }, {"UIMapScene/road/1_8"}},
        {"a locked level", [] { pressCard(2); }, {}},
        {"level 1", [] { pressCard(1); }, {"UIMapScene/LevelSelectLayer/levelLayout/levelBtn"}},
    };
    // The list of clicks grows over the whole walk, so its size before the action marks where the
    // step's own reports begin. Comparing the whole tail also catches a path reported twice, and
    // an empty expectation means the tap reported nothing.
    for (const Step& step : steps) {
        const std::size_t before = clicks().size();
        step.act();
        const std::vector<std::string> all = clicks();
        EXPECT_EQ(std::vector(all.begin() + static_cast<long>(before), all.end()), step.reports) << step.what;
    }
    Harness::waitForScene("GameScene");
    // Options was closed by its button and help by the back key, yet both report the end of their
    // page.
    EXPECT_THAT(textsOf("startPage"), ElementsAre("UIDialogGameOption", "UIDialogHelp"));
    EXPECT_THAT(textsOf("endPage"), ElementsAre("UIDialogGameOption", "UIDialogHelp"));
}
