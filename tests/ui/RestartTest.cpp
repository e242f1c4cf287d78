#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "data/Data_Stage.h"
#include "engine/ui/CheckBox.h"
#include "game/GameState.h"
#include "game/PlayerRecords.h"
#include "ui/ScreenTest.h"

using namespace vorla;

namespace {

/// Two runs of the game on one save, each in a process of its own, as a player who quits and comes back.
class RestartTest : public ScreenTest {
protected:
    void SetUp() override { makeSaveFolder(); }  // Each run launches on its own.

    /// Runs `story` in a new process on the save; false if it failed or did not end.
    bool runInAnotherProcess(const std::function<void()>& story) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                launch();
                story();
                m_Game.reset();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// The music, sound and colour-blind switches of the open options dialog, in that order. A selected
    /// switch shows its "off" picture.
    static std::vector<ui::CheckBox*> switches() {
        std::vector<ui::CheckBox*> boxes;
        for (Node* child : need("UIDialogGameOption").getChildren()) {
            for (Node* part : child->getChildren()) {
                if (auto* box = dynamic_cast<ui::CheckBox*>(part)) boxes.push_back(box);
            }
        }
        if (boxes.size() != 3) throw std::runtime_error("the options dialog has no three switches");
        return boxes;
    }
};

}  // namespace

TEST_F(RestartTest, AWonLevelAndTheOptionsOutliveTheProcess) {
    ASSERT_TRUE(runInAnotherProcess([] {
        press("btn_T_option");
        press(*switches()[0]);  // Music off.
        press(*switches()[2]);  // Colour-blind balls on.
        Harness::pressBack();
        enterMap();
        openChapter(1);
        pressCard(1);
        Harness::waitForScene("GameScene");
        Harness::stepUntil("the level's start", [] { return gameState == GameState::Playing; });
        ASSERT_TRUE(finish(true));
        press(*findButton("AllButton_gamemap.png", "UIDialogStageWin"));
        Harness::waitForScene("UIMapScene");
    }));

    launch();
    press("btn_T_option");
    const std::vector<ui::CheckBox*> boxes = switches();
    EXPECT_TRUE(boxes[0]->isSelected()) << "music stays off";
    EXPECT_FALSE(boxes[1]->isSelected()) << "sound stays on";
    EXPECT_FALSE(boxes[2]->isSelected()) << "colour-blind balls stay on";
    Harness::pressBack();

    enterMap();
    openChapter(1);
    EXPECT_GT(starsOnCard(1), 0);
    EXPECT_EQ(starsOnCard(1), stageRecord()->GetStageInfo(0).stars.GetValue());
    EXPECT_FALSE(isLocked(2)) << "the next level is open";
    EXPECT_TRUE(isLocked(3));
}

// Each switch keeps its own setting: every run finds what the run before it left, then flips one more.
TEST_F(RestartTest, EachOptionSwitchIsSavedOnItsOwn) {
    struct Run {
        std::array<bool, 3> selected;  ///< Music, sound and colour-blind balls; selected is off.
        int flips;                     ///< -1: none.
    };
    const Run runs[] = {
        {{false, false, true}, 1},  // A new save: music and sound on, no colour-blind balls. Sound off.
        {{false, true, true}, 2},   // Colour-blind balls on.
        {{false, true, false}, 0},  // Music off.
        {{true, true, false}, 1},   // Sound on again.
        {{true, false, false}, -1},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "run " << &run - runs + 1);
        ASSERT_TRUE(runInAnotherProcess([&run] {
            press("btn_T_option");
            const std::vector<ui::CheckBox*> boxes = switches();
            for (std::size_t i = 0; i < boxes.size(); ++i)
                EXPECT_EQ(boxes[i]->isSelected(), run.selected[i]) << i;
            if (run.flips >= 0) press(*boxes[static_cast<std::size_t>(run.flips)]);
        }));
    }
}

TEST_F(RestartTest, AnOpenedGateStaysOpen) {
    constexpr int kGatedChapter = 3;  // It asks for 20 stars.
    ASSERT_TRUE(runInAnotherProcess([] {
        winLevels(1, 16, 2);
        enterMap();
        openChapter(kGatedChapter);
        press(*findButton("AllButton_unlock.png", "MapUnlockLayer"));
        ASSERT_FALSE(Harness::find("MapUnlockLayer"));
    }));

    launch();
    enterMap();
    openChapter(kGatedChapter);
    EXPECT_FALSE(Harness::find("MapUnlockLayer"));
    EXPECT_TRUE(Harness::find("LevelSelectLayer"));
}

TEST_F(RestartTest, AGivenRatingIsNotAskedForAgain) {
    const auto winLevelThree = [] {
        play(3);
        ASSERT_TRUE(finish(true));
        settle();
    };
    ASSERT_TRUE(runInAnotherProcess([&] {
        winLevelThree();
        press("rateBtn");
    }));

    launch();
    winLevelThree();
    EXPECT_FALSE(Harness::find("ratePanel"));
    EXPECT_TRUE(Harness::find("Gameresault_win_bg"));
}
