/*
 * Keeps a finished level's results for the panels derived from it, fills in their number labels
 * and handles the replay press. A derived class builds its interface in initUI and can call
 * addNumbers from there.
 */
#include "ui/ResultPanel.h"

#include "common/DataPool.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "game/GameScene.h"
#include "shell/widgets/KepLabel.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

bool ResultPanel::init(int stars, int score, int combo) {
    if (!Layer::init()) return false;
    m_Stars = stars;
    m_Score = score;
    m_Combo = combo;
    // Comes after the three values are stored, since initUI is the derived class's code and may
    // already show them.
    initUI();
    return true;
}

void ResultPanel::addNumbers() {
    const auto show = [this](const char* name, int number) {
        screen::addScoreLabel(m_Panel, name)->setNumber(number);
    };
    const auto* stages = Common::DataPool::get<Data_Stage>();
    show("levelLabel", scene_num);
    show("comboLabel", m_Combo);
    show("scoreLabel", m_Score);
    // The level number counts from one and the stage records from zero, so level 5 reads record 4.
    // Without the records the best and total scores show 0.
    show("bestScoreLabel", stages ? stages->GetStageInfo(scene_num - 1).best.GetValue() : 0);
    show("totalScoreLabel", stages ? stages->GetTotalScore(scene_num - 1) : 0);
}

void ResultPanel::replayCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    playClickSound();
    leave();
    // Reached through the shared scene, so nothing of the panel is needed once leave() has run.
    GameScene::shared()->restartGame();
}
