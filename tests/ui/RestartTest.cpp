#include <sys/wait.h>
#include <unistd.h>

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
