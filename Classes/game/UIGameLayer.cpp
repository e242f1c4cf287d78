/*
 * Builds the HUD, lets a layout file place its widgets, and keeps a score and star count of its
 * own. init leaves the sliding widgets raised by their own height until showGameUIAnimate lowers
 * them. SetTotalScore has to precede SetTripleStarScore, since the star marks sit at fractions of
 * that total. From then on AddScore refreshes the label, the bar and the stars. On a boss level
 * the score and bar pointers stay null, which the update methods check.
 */
#include "game/UIGameLayer.h"

#include "engine/scene/Actions.h"
#include "game/CurrentLevel.h"
#include "game/Placement.h"
#include "shell/ScreenScale.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/KepLabel.h"

using namespace vorla;

namespace {

constexpr const char* kDigits = "Gamedigit_purple_";
constexpr float kStarScale = 0.7f;

/// Adds a widget that the layout file places.
template <class T>
T* addLaidOut(Node& parent, T* node, const char* layoutName, int zOrder = 0) {
    parent.addChild(node, zOrder);
    CUIEdit::markEditableNode(node, layoutName, false);
    return node;
}

}  // namespace

bool UIGameLayer::init() {
    setName("UIGameLayer");
    if (!Layer::init()) return false;
    initHUD();
    UpdateScore();
    return true;
}

void UIGameLayer::initHUD() {
    const bool boss = isBossLevel();
    const bool epic = isEpicLevel();
    const char* plate = boss || epic ? "GameBattleScence_level_bg_epic.png" : "GameBattleScence_level_bg.png";
    m_LVImage = addLaidOut(*this, ui::ImageView::create(plate), "m_LVImage", 7);
    m_StageIDLabel = addLaidOut(*m_LVImage, KepLabel::create(kDigits), "m_StageIDLabel");
    if (!boss) buildScoreAndBar(epic);

    const char* pause = boss || epic ? "AllButton_pause_epic.png" : "AllButton_pause.png";
    m_PauseBtn = addLaidOut(*this, ui::Button::create(pause), "pauseBtn", 1);
    m_PauseBtn->setName("gamingScene_pause_btn");
    m_PauseBtn->addTouchEventListener(
        [this](Ref* sender, ui::TouchEventType event) { gamePauseCallback(sender, event); });
    // The button is created even when scene_num is 0, and merely hidden, so the code that slides
    // it needs no special case.
    m_PauseBtn->setVisible(scene_num != 0);

    // Has to follow the creation of the widgets and precede the shift below, which starts from the
    // positions in the layout.
    CUIEdit::updateEditableUI(boss ? "UIGameLayer_boss" : epic ? "UIGameLayer_epic" : "UIGameLayer", this);
    for (Node* widget : slidingWidgets()) {
        widget->setPositionY(widget->getPositionY() + widget->getContentSize().height);
        // Only shrinks: a factor of 1 or more leaves the widgets as they are.
        if (G_LongScreeScale < 1) widget->setScale(G_LongScreeScale);
    }
}

void UIGameLayer::buildScoreAndBar(bool epic) {
    const char* plate = epic ? "GameBattleScence_score_bg_epic.png" : "GameBattleScence_score_bg.png";
    m_ScoreImage = addLaidOut(*this, ui::ImageView::create(plate), "m_ScoreImage");
    m_ScoreLabel = addLaidOut(*m_ScoreImage, KepLabel::create(kDigits), "m_ScoreLabel");

    const char* groove = epic ? "GameBattleScence_bar_bg_epic.png" : "GameBattleScence_bar_bg.png";
    m_StarPanel = addLaidOut(*this, ui::ImageView::create(groove), "starPanel", 7);
    Sprite* filling = Sprite::createWithSpriteFrameName("GameBattleScence_bar.png");
    m_ProcessBar = addLaidOut(*m_StarPanel, ProgressTimer::create(filling), "m_ProcessBar");
    m_ProcessBar->setType(ProgressTimer::Type::Bar);
    // The left midpoint and a change rate along x alone make the filling grow from the left edge,
    // which is also where the star marks are measured from.
    m_ProcessBar->setMidpoint(anchor::kLeft);
    m_ProcessBar->setBarChangeRate({1, 0});
}

std::vector<Node*> UIGameLayer::slidingWidgets() const {
    std::vector<Node*> widgets{m_LVImage, m_PauseBtn, m_ScoreImage, m_StarPanel};
    // Removes the score plate and star panel that a boss level lacks, so callers can use each
    // pointer unchecked. Score label and bar are children of these widgets and move with them.
    std::erase(widgets, nullptr);
    return widgets;
}

// Undoes the shift made in initHUD, so it should run once per init. A widget 80 high was raised by
// 80 and now drops by 80; a second run would push it 80 too low.
void UIGameLayer::showGameUIAnimate() {
    for (Node* widget : slidingWidgets())
        widget->runAction(act::moveBy(0.4f, {0, -widget->getContentSize().height}));
}

void UIGameLayer::UpdateStageID() {
    m_StageIDLabel->setString(std::to_string(m_CurrentStageID + 1));
}

// Restarts the count without redrawing; the label and bar catch up at their next update.
void UIGameLayer::SetTotalScore(int score) {
    m_TotalScore = score;
    m_CurrentScore = 0;
}

void UIGameLayer::SetTripleStarScore(int one, int two, int three) {
    const int total = m_TotalScore.GetValue();
    // A total of 0 cannot be divided by, so thresholds and marks are left as they were.
    if (total == 0) return;
    m_OneStarScore = one;
    m_TwoStarScore = two;
    m_ThreeStarScore = three;
    for (int star = 0; star < kStarCount; ++star) {
        // A star at 500 of 2000 points gets the rate 0.25, which is x = 100 on a bar 400 wide.
        m_StarRate[star] = static_cast<float>(starScores()[star]) / static_cast<float>(total);
        // Without a bar the mark stays null, and UpdateCurrentStar then grants nothing.
        if (!m_ProcessBar) continue;
        const Vec2 position{m_ProcessBar->getContentSize().width * m_StarRate[star], 4};
        m_StarMarks[star] =
            place(*m_ProcessBar, ui::ImageView::create("GameBattleScence_star_bg.png"), position);
        m_StarMarks[star]->setScale(kStarScale);
    }
}

std::array<int, UIGameLayer::kStarCount> UIGameLayer::starScores() const {
    return {m_OneStarScore.GetValue(), m_TwoStarScore.GetValue(), m_ThreeStarScore.GetValue()};
}

// Resets just the numbers; sprites already on the bar stay there.
void UIGameLayer::clearData() {
    for (auto* counter : {&m_TotalScore, &m_CurrentScore, &m_CurrentStar, &m_OneStarScore, &m_TwoStarScore,
                          &m_ThreeStarScore}) {
        *counter = 0;
    }
    m_StarRate = {};
}

int UIGameLayer::getCurrentScore() const {
    return m_CurrentScore.GetValue();
}

int UIGameLayer::getCurrentStar() const {
    return m_CurrentStar.GetValue();
}

void UIGameLayer::AddScore(int points) {
    // Stored first, because the three updates below read it back.
    m_CurrentScore = getCurrentScore() + points;
    UpdateScore();
    UpdateProcessBar();
    UpdateCurrentStar();
}

void UIGameLayer::UpdateScore() {
    if (m_ScoreLabel) m_ScoreLabel->setString(std::to_string(getCurrentScore()));
}

void UIGameLayer::UpdateProcessBar() {
    if (!m_ProcessBar) return;
    const int total = m_TotalScore.GetValue();
    // A total of 0 shows an empty bar; 500 of 2000 points gives 25.
    m_ProcessBar->setPercentage(
        total == 0 ? 0 : static_cast<float>(getCurrentScore()) / static_cast<float>(total) * 100);
}

void UIGameLayer::UpdateCurrentStar() {
    // The number of stars held is also the index of the next one, so stars are granted in order.
    // With thresholds of 500 and 1000, a jump from 400 to 1200 grants the first star now and the
    // second at the next call.
    const int next = getCurrentStar();
    // The range check must come first, as with all stars held `next` is 3 and would index past the
    // arrays.
    if (next >= kStarCount || !m_StarMarks[next] || getCurrentScore() < starScores()[next]) return;

    ui::ImageView* mark = m_StarMarks[next];
    // Takes position and z-order from the mark, which therefore has to stay on the bar until the
    // star is placed.
    auto* star = place(*m_ProcessBar, ui::ImageView::create("Gameresault_chapter_star.png"),
                       mark->getPosition() - Vec2{0, 2}, mark->getLocalZOrder());
    star->setScale(kStarScale);
    // Each turn of 10 degrees is taken back, so the star ends upright after 0.3 seconds.
    star->runAction(act::repeat(act::sequence(act::rotateBy(0.05f, 10), act::rotateBy(0.05f, -10)), 3));
    mark->removeFromParent();
    // Replaces the pointer to the removed mark, so the slot keeps naming a sprite that is on the
    // bar.
    m_StarMarks[next] = star;
    m_CurrentStar = next + 1;
}
