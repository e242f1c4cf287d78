/*
 * Fills the frame of a won level with stars, buttons and fireworks, and puts a rating prompt in
 * front when it is due. The base class sets the order: addContent makes the star frames, the
 * layout places them, onContentLaidOut fills the won ones, and the buttons pop in. The prompt
 * follows the last button, and the fireworks start a moment later. Under a native ad there is no
 * panel, so stars, prompt and fireworks are all skipped.
 */
#include "ui/LayerWin.h"

#include <algorithm>
#include <functional>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_Option.h"
#include "data/Globals.h"
#include "engine/core/Console.h"
#include "engine/core/Entropy.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/GameScene.h"
#include "platform/PlatformInterface.h"
#include "shell/SpriteFactory.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

namespace {

constexpr int kRatePromptLevel = 3;
constexpr char kRatePanelName[] = "ratePanel";

// Due only on level 3 while the stored rate state is below 1; without option data it is not due.
// gotoRateCallback stores 1, which ends it.
bool ratePromptDue() {
    const auto* options = Common::DataPool::get<Data_Option>();
    return scene_num == kRatePromptLevel && options && options->m_RateState.GetValue() < 1;
}

float randomBetween(float low, float high) {
    return low + (high - low) * entropy::fraction(entropy::Stream::Looks);
}

}  // namespace

void LayerWin::initUI() {
    const auto on = [this](auto handler) { return std::bind_front(handler, this); };
    // Turns 0, 1 and 2 make the buttons pop in from right to left.
    buildFrame(
        {"UIDialogStageWin", "UIDialogStageWin_Boss", "UIDialogStageWin_YS", "single/Gameresault_win_bg.png",
         "single/GameBattleScence_winner_bossbg.png", "Gameresault_win_bg"},
        {{"AllButton_nextlevel.png",
          "AllButton_nextlevel_noshadow.png",
          {0.75f, 0.1f},
          "nextLevelBtn",
          0,
          on(&LayerWin::nextLevelCallback)},
         {"AllButton_replay.png",
          "AllButton_replay_noshadow.png",
          {0.5f, 0.1f},
          "replayBtn",
          1,
          on(&LayerWin::replayCallback)},
         {"AllButton_gamemap.png",
          "AllButton_gamemap_noshadow.png",
          {0.25f, 0.1f},
          "backMapBtn",
          2,
          on(&LayerWin::backMapCallback)}});
}

// A native ad would take the place of the panel that the prompt hides and restores, so it is
// refused while the prompt is due.
bool LayerWin::allowsNativeAd() const {
    return !ratePromptDue();
}

void LayerWin::addContent() {
    addNumbers();
    for (int number = 1; number <= 3; ++number) {
        Node* frame = ui::ImageView::create("GameBattleScence_star_bg.png");
        frame->setName(format("star_%d", number));
        screen::addLaidOut(m_Panel, frame, frame->getName());
        m_StarFrames.push_back(frame);
    }
}

void LayerWin::onContentLaidOut() {
    // One or two stars start at the second frame.
    const int first = m_Stars >= 3 ? 0 : 1;
    // Two stars fill star_2 and star_3 in turns 0 and 1, and three fill every frame. The cap of 3
    // keeps the index inside the list, and zero stars fill nothing.
    for (int turn = 0; turn < std::min(m_Stars, 3); ++turn) fillStar(*m_StarFrames[first + turn], turn);
}

// The star becomes a sibling of its frame in the panel, so it copies the frame's position, which
// must already be laid out.
void LayerWin::fillStar(const Node& frame, int turn) {
    Node* star = ui::ImageView::create("Gameresault_chapter_star.png");
    star->setPosition(frame.getPosition() - Vec2{0, 4});
    star->setScale(0);
    star->setRotation(10);
    m_Panel->addChild(star);
    // Turns 0, 1 and 2 start after 0.28, 0.44 and 0.60 seconds, so the stars land one by one. Each
    // grows to 1.2 times the frame's scale, swings from 10 to -10 degrees, straightens and settles
    // at the frame's scale.
    star->runAction(act::sequence(act::delay(static_cast<float>(0.28 + turn * 0.16)),
                                  act::scaleTo(0.1f, 1.2f * frame.getScale()), act::rotateTo(0.1f, -10),
                                  act::rotateTo(0.066f, 0), act::scaleTo(0.066f, frame.getScale())));
}

void LayerWin::animOverCallback() {
    ResultPanel::animOverCallback();
    if (!m_Panel) return;
    const auto fire = [this](Side side) { return act::call([this, side] { addWinEffect(side); }); };
    // An empty sprite carries the sequence: shots at 0, 0.7, 1.4 and 2.1 seconds, after which it
    // removes itself.
    Node* launcher = Sprite::create();
    addChild(launcher);
    launcher->runAction(act::sequence(fire(Side::Left), act::delay(0.7f), fire(Side::Right), act::delay(0.7f),
                                      fire(Side::Left), act::delay(0.7f), fire(Side::Right),
                                      act::removeSelf()));
}

void LayerWin::addWinEffect(Side side) {
    constexpr Size kArea{659, 637};
    const float x = side == Side::Left ? randomBetween(-0.6f, -0.3f) : randomBetween(0.3f, 0.6f);
    const float y = randomBetween(-0.2f, 0.6f);
    // The emitter goes to the parent, one z-order above this layer, so removing the panel does not
    // take a running burst with it.
    screen::addEmitter(getParent(), "effect_win_fire.plist", VisibleRect::center() + kArea.at({x, y}),
                       getLocalZOrder() + 1)
        ->setAutoRemoveOnFinish(true);
}

void LayerWin::showRateCallback() {
    if (!m_Panel || !ratePromptDue()) return;
    Node* prompt =
        Common::SpriteFactory::GetInstance()->CreateAuto("single/Gameresault_ratetocontinue_bg.png");
    prompt->setName(kRatePanelName);
    prompt->setPosition(VisibleRect::center());
    addChild(prompt, m_Panel->getLocalZOrder());

    const auto addAnswer = [&](const char* picture, const char* name, float x, auto handler) {
        Node* button = screen::makeButton(picture, std::bind_front(handler, this));
        button->setName(name);
        screen::addAt(prompt, button, {x, 0.14f});
    };
    addAnswer("AllButton_later.png", "laterBtn", 0.277f, &LayerWin::rateLaterCallback);
    addAnswer("AllButton_rate.png", "rateBtn", 0.677f, &LayerWin::gotoRateCallback);
    // Hidden, not removed: both answers show it again through closeRatePrompt.
    m_Panel->setVisible(false);
}

void LayerWin::closeRatePrompt() {
    removeChildByName(kRatePanelName);
    if (m_Panel) m_Panel->setVisible(true);
}

// Leaves the rate state as it is, so the prompt comes back with the next win of level 3.
void LayerWin::rateLaterCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    playClickSound();
    closeRatePrompt();
}

void LayerWin::gotoRateCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    playClickSound();
    PlatformInterface::gotoRate();
    if (auto* options = Common::DataPool::get<Data_Option>()) {
        options->m_RateState.SetValue(1);
        options->SaveRateState();
    }
    closeRatePrompt();
}

void LayerWin::nextLevelCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    playClickSound();
    leave();
    GameScene::shared()->nextLevel();
}

void LayerWin::backMapCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    ReportButtonClick(sender);
    backToMapScene();
}

void LayerWin::shareBtnCallback(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) playClickSound();
}
