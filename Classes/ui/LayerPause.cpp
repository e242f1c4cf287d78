/*
 * Builds the dialog over a paused level and acts on its three buttons. The base class lays
 * everything out and calls addContent only for a picture on a level without a boss, so the number
 * labels may be absent. Each callback waits for the touch to end and closes the panel before it
 * hands control on.
 */
#include "ui/LayerPause.h"

#include <array>
#include <functional>

#include "game/GameScene.h"
#include "platform/ADCall.h"
#include "shell/widgets/KepLabel.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

bool LayerPause::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerPause::initUI() {
    const auto on = [this](auto handler) { return std::bind_front(handler, this); };
    // Buttons pop in by their turn number, not in list order: 0 is continue on the right, 1 replay
    // in the middle, 2 the map on the left.
    buildFrame(
        {"UIDialogGamePause", "UIDialogGamePause_Boss", "UIDialogGamePause_YS", "single/level_paused_bg.png",
         "single/GameBattleScence_pause_bossbg.png", "level_paused_bg.png"},
        {{"AllButton_replay.png",
          "AllButton_replay_noshadow.png",
          {0.5f, 0.25f},
          "retbtn",
          1,
          on(&LayerPause::replayCallback)},
         {"AllButton_continue.png",
          "AllButton_continue_noshadow.png",
          {0.65f, 0.25f},
          "continbtn",
          0,
          on(&LayerPause::continueCallback)},
         {"AllButton_gamemap.png",
          "AllButton_gamemap_noshadow.png",
          {0.35f, 0.25f},
          "quitbtn",
          2,
          on(&LayerPause::backMapCallback)}});
}

void LayerPause::addContent() {
    for (const char* name : {"m_ComboLabel", "m_ScoreLabel", "m_BestScoreLabel", "m_TotalScoreLabel"}) {
        m_Labels.push_back(screen::addScoreLabel(m_Panel, name));
        // The left anchor keeps a number's left edge in place as it gains digits.
        m_Labels.back()->setAnchorPoint(anchor::kLeft);
    }
}

void LayerPause::showComboScore(int combo, int score, int bestScore, int totalScore) {
    const std::array numbers{combo, score, bestScore, totalScore};
    // Counting by the labels makes an empty list a no-op.
    for (std::size_t i = 0; i < m_Labels.size(); ++i) m_Labels[i]->setNumber(numbers[i]);
}

void LayerPause::replayCallback(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    leave();
    GameScene::shared()->restartGame();
}

void LayerPause::continueCallback(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    leave();
    // buildFrame hides the banner when it picks a native ad, so the banner is asked for again
    // before play goes on.
    ADCall::showBanner();
    GameScene::resumeGame();
}

void LayerPause::backMapCallback(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    leaveForMap();
}

void LayerPause::handleBackPress() {
    // A null sender works because continueCallback never reads it.
    continueCallback(nullptr, TouchEventType::Ended);
}
