/*
 * Checks the title screen and its help and options dialogs on a freshly launched game. Taps and
 * the back key drive it, and results are read from the visible nodes, from the calls recorded by
 * the host and, for sound, from an audio device that writes down what it is asked to play.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "ui/ScreenTest.h"

using namespace vorla;

using TitleTest = ScreenTest;

namespace {

/// Writes down what the game plays.
struct Speaker : AudioDevice {
    // Keeps a reference to the test's string, which must outlive the device. File names are logged
    // without their folders, in the order of the calls.
    explicit Speaker(std::string& heard) : heard(heard) {}
    void playMusic(const std::string& path, bool) override { heard += "music " + nameOf(path) + "; "; }
    void pauseMusic() override { heard += "pause; "; }
    void resumeMusic() override { heard += "resume; "; }
    SoundId playEffect(const std::string& path, const EffectOptions&) override {
        heard += nameOf(path) + "; ";
        return 1;
    }
    static std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename(); }
    std::string& heard;
};

}  // namespace

TEST_F(TitleTest, TheBackKeyClosesAnOpenDialogAndOtherwiseAsksToQuit) {
    for (const char* button : {"btn_T_help", "btn_T_option"}) {
        press(button);
        Harness::pressBack();
        settle(1);
        EXPECT_FALSE(Harness::find("UIDialogHelp") || Harness::find("UIDialogGameOption")) << button;
        // No quit request yet means that the dialog used up the key press.
        EXPECT_TRUE(host().callsOf("openQuitAlert").empty()) << button;
    }
    Harness::pressBack();
    EXPECT_EQ(host().callsOf("openQuitAlert").size(), 1u);
    EXPECT_TRUE(Harness::isShowing("UIHomeScene"));
}

TEST_F(TitleTest, ThePromotionShowsOnlyWhenTheHostSwitchesItOn) {
    // The last 0 shows that an earlier 1 does not stick. Each pass leaves for the map and comes
    // back, so the title is entered again after the answer has changed.
    for (const int on : {0, 1, 0}) {
        host().answer("getDevAdSwitch", on);
        enterMap();
        press("back_btn");
        Harness::waitForScene("UIHomeScene");
        settle();
        Node* promotion = Harness::find("moveGameBtn");
        EXPECT_EQ(promotion != nullptr, on == 1);
        if (!promotion) continue;
        // Recorded calls add up over the test, so the click is measured as a difference.
        const std::size_t before = host().callsOf("decAdClick").size();
        press(*promotion);
        EXPECT_EQ(host().callsOf("decAdClick").size(), before + 1);
    }
}

TEST_F(TitleTest, TheHelpArrowsTurnItsThreePagesAndHideAtTheEnds) {
    press("btn_T_help");
    const auto& pages = dynamic_cast<const ui::PageView&>(
        *Harness::find([](Node& node) { return dynamic_cast<ui::PageView*>(&node) != nullptr; }));
    struct Step {
        const char* arrow;
        int page;
        bool left, right;
    };
    // The first row has no arrow and checks the dialog as it opens. Harness::find sees only
    // visible nodes, so a hidden arrow counts as null: on page 0 the left one is missing, on page
    // 2 the right one.
    const Step steps[] = {{nullptr, 0, false, true},
                          {"m_rightBtn", 1, true, true},
                          {"m_rightBtn", 2, true, false},
                          {"m_leftBtn", 1, true, true},
                          {"m_leftBtn", 0, false, true}};
    for (const Step& step : steps) {
        if (step.arrow) press(step.arrow);
        EXPECT_EQ(pages.getCurPageIndex(), step.page);
        EXPECT_EQ(Harness::find("m_leftBtn") != nullptr, step.left) << step.page;
        EXPECT_EQ(Harness::find("m_rightBtn") != nullptr, step.right) << step.page;
    }
}

TEST_F(TitleTest, TheLeaderboardButtonOpensTheHostsBoard) {
    press("btn_T_option");
    press("rankButton");
    EXPECT_EQ(host().callsOf("openRank").size(), 1u);
    EXPECT_TRUE(Harness::find("UIDialogGameOption")) << "the dialog stays";
}

// The music and sound switches act at once. Turning sound off is heard by its own click; turning it on
// again is not, and nor is any click in between.
TEST_F(TitleTest, TheMusicAndSoundSwitchesActAtOnce) {
    std::string heard;
    audio::setDevice(std::make_unique<Speaker>(heard));
    press("btn_T_option");
    std::vector<ui::CheckBox*> boxes;
    for (Node* child : need("UIDialogGameOption").getChildren()) {
        for (Node* part : child->getChildren()) {
            if (auto* box = dynamic_cast<ui::CheckBox*>(part)) boxes.push_back(box);
        }
    }
    // The rows below index into boxes, so a wrong count has to end the test here.
    ASSERT_EQ(boxes.size(), 3u);
    struct Step {
        const char* what;
        Node* pressed;
        std::string heard;
    };
    // The rows build on each other and must stay in this order. The click comes before the switch
    // takes effect: "music off" logs the click and then the pause, and "sound on" logs nothing
    // because sound is still off at its click. The leaderboard button serves as a plain click to
    // probe the state in between.
    const Step steps[] = {
        {"music off", boxes[0], "menubutton.mp3; pause; "},
        {"music on", boxes[0], "menubutton.mp3; resume; "},
        {"sound off", boxes[1], "menubutton.mp3; "},
        {"the leaderboard", &need("rankButton"), ""},
        {"sound on", boxes[1], ""},
        {"the leaderboard again", &need("rankButton"), "menubutton.mp3; "},
    };
    for (const Step& step : steps) {
        // Drops what was logged before this press, including the click that opened the dialog.
        heard.clear();
        press(*step.pressed);
        EXPECT_EQ(heard, step.heard) << step.what;
    }
    // The device is removed before the string it writes to goes out of scope.
    audio::setDevice(nullptr);
}

TEST_F(TitleTest, TheOptionsShowTheDataVersionThatTheReportsCarry) {
    press("btn_T_option");
    // The latest page report is the one made by opening the options; its second argument is the
    // version. A version of 12 must appear as a label reading exactly "DataVer:12".
    const RecordingHost::Arguments page = host().callsOf("startPage").back();
    const int version = std::get<int>(page.at(1));
    EXPECT_GT(version, 0);
    EXPECT_TRUE(Harness::find([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->getString() == "DataVer:" + std::to_string(version);
    }));
}
