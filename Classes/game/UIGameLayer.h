#pragma once

#include <array>
#include <vector>

#include "common/CSafeType.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/GuideType.h"
#include "platform/StatisticsLayer.h"
#include "shell/LayerOrderBase.h"
#include "shell/widgets/WidgetDialog.h"

class Data_Stage;
class KepLabel;

/// The HUD: level number, score, the bar with its three stars, and the pause button.
///
/// It opens everything that is shown over a level, and at the end records the result, from its own count
/// of score and stars. A boss level has neither score nor bar.
class UIGameLayer : public Common::StatisticsLayer, public LayerOrderBase {
public:
    /// Of the tutorial overlay among its children.
    static constexpr int kGuideTag = 12765;
    /// The index, from 0, of the stage being played.
    static inline int m_CurrentStageID = 0;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void UpdateStageID();
    /// The score that fills the bar.
    void SetTotalScore(int score);
    void SetTripleStarScore(int one, int two, int three);
    void showGameUIAnimate();
    void clearData();

    void AddScore(int points);
    void UpdateScore();
    void UpdateProcessBar();
    /// Grants at most one star.
    void UpdateCurrentStar();
    int getCurrentScore() const;
    int getCurrentStar() const;

    void handleBackPress() override;
    void gamePauseCallback(vorla::Ref* sender, vorla::ui::TouchEventType event);
    void handleGamePause();
    void ShowDialogReverse(int mode);
    void OnPauseDialogReverse(vorla::Node* dialog, WidgetDialog::DialogResult result, int tag);
    bool ShowItemTips(GuideType type, vorla::Vec2 position, const vorla::Vec2* corners);

    /// Records the result and opens its panel.
    void GameOver(bool win, int /*rating*/);

    int m_ComboCount = 0;

private:
    static constexpr int kStarCount = 3;

    void initHUD();
    void buildScoreAndBar(bool epic);
    std::vector<vorla::Node*> slidingWidgets() const;
    std::array<int, kStarCount> starScores() const;

    void finishWon();
    void finishLost();
    void recordWin(Data_Stage& stages);

    vorla::ui::ImageView* m_LVImage = nullptr;
    KepLabel* m_StageIDLabel = nullptr;
    vorla::ui::ImageView* m_ScoreImage = nullptr;
    KepLabel* m_ScoreLabel = nullptr;
    vorla::ui::ImageView* m_StarPanel = nullptr;
    vorla::ProgressTimer* m_ProcessBar = nullptr;
    std::array<vorla::ui::ImageView*, kStarCount> m_StarMarks{};
    vorla::ui::Button* m_PauseBtn = nullptr;

    Common::CSafeType<int> m_TotalScore;
    Common::CSafeType<int> m_CurrentScore;
    Common::CSafeType<int> m_CurrentStar;
    Common::CSafeType<int> m_OneStarScore;
    Common::CSafeType<int> m_TwoStarScore;
    Common::CSafeType<int> m_ThreeStarScore;
    std::array<float, kStarCount> m_StarRate{};  ///< Where the marks sit on the bar.
};

/// The bucket, from 1 to 8, under which a play time is reported.
int getTimeOrder(int seconds);
