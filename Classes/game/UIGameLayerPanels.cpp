/*
 * Opens the panels above the gameplay layer (pause, item tips, revive dialog, win and loss) and
 * does the bookkeeping around them. The pause button, the back key and a revive all end in
 * handleGamePause, though only the first two are held up by an open guide. GameOver settles the
 * stars, then hands over to finishWon or finishLost, which update the stage record before they
 * show their panel. Statistics count levels from 1, while the stage record is addressed by the
 * plain stage ID.
 */
#include <algorithm>

#include "common/GameDataEncrytion.h"
#include "common/VoiceControl.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
#include "game/ScoreControl.h"
#include "game/UIGameLayer.h"
#include "game/UIGameLayerGuide.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"
#include "platform/StatisticsIntegration.h"
#include "platform/UpdateCtrl.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/LayerFailed.h"
#include "ui/LayerPause.h"
#include "ui/LayerWin.h"
#include "ui/UIDialogReverse.h"

using namespace vorla;
using Common::StatisticsIntegration;

namespace {

constexpr int kGuideZOrder = 100;
// Above the guide, so a panel covers a tip that is still open.
constexpr int kPanelZOrder = 200;

/// The tags of the revive dialog's buttons.
enum ReviveChoice { kWatchVideo = 1, kRateTheGame = 2, kGiveUp = 3 };

// Stage ID 0 is reported as level 1.
int levelNumber() {
    return UIGameLayer::m_CurrentStageID + 1;
}

int dataVersion() {
    return Common::UpdateCtrl::getInstance()->getLastVersionCode();
}

int playTimeOrder() {
    return getTimeOrder(static_cast<int>(GameScene::shared()->getTimeLong()));
}

// A stage that is open but not yet played. Storing it replaces the stage's stars and best score
// with defaults, so recordWin does so only for a next stage that has not been played.
StageInfo openStage(int index) {
    StageInfo stage;
    stage.open = 1;
    stage.stageID = index;
    stage.loaded = true;
    return stage;
}

}  // namespace

int getTimeOrder(int seconds) {
    constexpr std::array kUpperBounds{10, 30, 60, 180, 600, 1800, 3600};
    // Finds the first bound that is not below `seconds`, so each bound belongs to its own class:
    // 10 gives 1, 11 gives 2, 3600 gives 7, and anything longer gives 8.
    return static_cast<int>(std::ranges::lower_bound(kUpperBounds, seconds) - kUpperBounds.begin()) + 1;
}

void UIGameLayer::onEnter() {
    ADCall::showBanner();
    Layer::onEnter();
    StatisticsIntegration::LevelStart(levelNumber(), dataVersion());
    // Paired with the removal in onExit.
    LayerOrderCtrl::getInstance()->push(this);
}

void UIGameLayer::onExit() {
    ADCall::hideFullAd();
    ADCall::hideBanner();
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

void UIGameLayer::handleBackPress() {
    // Poses as a finished tap to pass the same guide check. The sender is this layer and not a
    // button, so no click is reported.
    gamePauseCallback(this, ui::TouchEventType::Ended);
}

void UIGameLayer::gamePauseCallback(Ref* sender, ui::TouchEventType event) {
    // An open guide blocks pausing, as the player has to tap its hole first.
    if (event != ui::TouchEventType::Ended || getChildByTag(kGuideTag)) return;
    playClickSound();
    if (auto* button = dynamic_cast<ui::Button*>(sender)) ReportButtonClick(button);
    handleGamePause();
}

void UIGameLayer::handleGamePause() {
    // If the scene refuses to pause, the sound plays on and no panel opens.
    if (!GameScene::gameIntoPauseState()) return;
    VoiceControl::shared()->pauseMusic();
    VoiceControl::shared()->pauseAllEffects();
    auto* panel = vorla::create<LayerPause>();
    addChild(panel, kPanelZOrder);

    Data_Stage* stages = stageRecord();
    // The panel is already up by now; without a record it just shows no scores.
    if (!stages) return;
    if (const StageInfo stage = stages->GetStageInfo(m_CurrentStageID); stage.loaded) {
        panel->showComboScore(ScoreControl::shared()->getCombo(), getCurrentScore(), stage.best.GetValue(),
                              stages->GetTotalScore(m_CurrentStageID));
    }
}

bool UIGameLayer::ShowItemTips(GuideType type, Vec2 position, const Vec2* corners) {
    auto* guide = vorla::create<UIGameLayerGuide>();
    if (!guide) return false;
    guide->ShowMask(corners, position, {0, 0, 0, 0});
    guide->ShowTips(type);
    // This tag is what gamePauseCallback looks for, so pausing works again once the guide has
    // removed itself.
    addChild(guide, kGuideZOrder, kGuideTag);
    ADCall::hideBanner();
    return true;
}

void UIGameLayer::ShowDialogReverse(int mode) {
    auto* dialog = UIDialogReverse::create("", "", mode);
    dialog->addDialogResultCallback([this](Node* sender, WidgetDialog::DialogResult result, int tag) {
        OnPauseDialogReverse(sender, result, tag);
    });
    addChild(dialog, kPanelZOrder);
}

void UIGameLayer::OnPauseDialogReverse(Node* dialog, WidgetDialog::DialogResult result, int tag) {
    // The dialog may be released here, so the code below uses only the result and the tag, which
    // were passed by value.
    dialog->removeFromParent();
    // The tags of the buttons count only with this result; after any other the dialog simply
    // closes.
    if (result != WidgetDialog::DialogResult::Other) return;
    // Asks for the pause straight after the revival, so that play does not run on behind the video
    // or the rating page.
    const auto reviveAndPause = [this] {
        GameScene::shared()->gameReborn();
        handleGamePause();
    };
    if (tag == kWatchVideo) {
        StatisticsIntegration::fuhuo(levelNumber(), dataVersion());
        ADCall::showBanner();
        reviveAndPause();
        ADCall::playvedio();
    } else if (tag == kRateTheGame) {
        reviveAndPause();
        PlatformInterface::gotoRate();
        StatisticsIntegration::fuhuo(levelNumber(), dataVersion());
        optionRecord()->m_RateState = 1;
        optionRecord()->SaveRateState();
    } else if (tag == kGiveUp) {
        // Only changes the state; no result panel is opened from here.
        gameState = GameState::RunOut;
    }
}

// The stars have to be settled first, because both endings pass getCurrentStar to their panel and
// a win also stores it.
void UIGameLayer::GameOver(bool win, int /*rating*/) {
    // The last points may have passed more than one star score at once.
    for (int star = 0; star < kStarCount; ++star) UpdateCurrentStar();
    StatisticsIntegration::LevelOver(levelNumber(), win, dataVersion());
    win ? finishWon() : finishLost();
}

void UIGameLayer::finishWon() {
    Data_Stage* stages = stageRecord();
    if (!stages) return;
    StatisticsIntegration::LevelWinTime(levelNumber(), playTimeOrder(), dataVersion());
    StatisticsIntegration::LevelStar(levelNumber(), getCurrentStar(), dataVersion());

    // Read before recordWin, which may raise it, so that only a changed high score is reported.
    const int oldHighScore = playerRecord()->m_HighScore.GetValue();
    recordWin(*stages);
    if (const int highScore = playerRecord()->m_HighScore.GetValue(); highScore != oldHighScore)
        PlatformInterface::reportScore(highScore);

    addChild(LayerWin::create(getCurrentStar(), getCurrentScore(), m_ComboCount), kPanelZOrder);
    VoiceControl::shared()->playEffect("game_win.mp3");
}

void UIGameLayer::recordWin(Data_Stage& stages) {
    // Lives until the method returns, so the writes below share one batch.
    const Common::GameDataEncrytion::Batch together;
    const StageInfo before = stages.GetStageInfo(m_CurrentStageID);
    const int oldBest = before.best.GetValue();
    if (oldBest < getCurrentScore()) {
        Data_PlayerInfo& player = *playerRecord();
        // Adds only the gain over the stage's old best. With a best of 500, a score of 800 lifts a
        // high score of 2000 to 2300, and a later 700 adds nothing.
        player.m_HighScore = player.m_HighScore.GetValue() + (getCurrentScore() - oldBest);
        player.SaveHighScore();
    }

    // Starts from a fresh record, so the count of straight losses falls back to its default after
    // a win.
    StageInfo won = openStage(m_CurrentStageID);
    won.played = 1;
    // A replay cannot lower the stars: 3 from before and 2 now stay 3. Stars of a stage not yet
    // played are ignored.
    won.stars = before.played.GetValue() == 1 ? std::max(before.stars.GetValue(), getCurrentStar())
                                              : getCurrentStar();
    won.best = std::max(oldBest, getCurrentScore());
    stages.SetStageInfo(won);

    // A stage past the last one is ignored by the record.
    if (stages.GetStageInfo(m_CurrentStageID + 1).played.GetValue() != 1)
        stages.SetStageInfo(openStage(m_CurrentStageID + 1));
}

void UIGameLayer::finishLost() {
    // Sent before the record is fetched, so the statistics get the time even when there is no
    // record.
    StatisticsIntegration::LevelFailTime(levelNumber(), playTimeOrder(), dataVersion());
    Data_Stage* stages = stageRecord();
    if (!stages) return;
    {
        // The inner block ends the batch before the panel is created.
        const Common::GameDataEncrytion::Batch together;
        StageInfo stage = stages->GetStageInfo(m_CurrentStageID);
        stage.straightlose = stage.straightlose.GetValue() + 1;
        // `stage` is a copy, so the new count lasts only if it is written back, and a stage that
        // was not loaded is not written.
        if (stage.loaded) stages->SetStageInfo(stage);
    }
    addChild(LayerFailed::create(getCurrentStar(), getCurrentScore(), m_ComboCount), kPanelZOrder);
    VoiceControl::shared()->playEffect("game_lost.mp3");
}
