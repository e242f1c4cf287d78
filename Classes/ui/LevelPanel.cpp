/*
 * Builds a level dialog in one of two forms: a picture with content and buttons on it, or buttons
 * around a native ad. A null m_Panel marks the ad form, so buildFrame settles the form before it
 * adds a button. The buttons are laid out, shrunk to nothing and popped up one by one, and the
 * last one sets off the hooks for subclasses.
 */
#include "ui/LevelPanel.h"

#include <utility>

#include "DevelopmentKit/TouchHelper.h"
#include "common/VisibleRect.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "platform/ADCall.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SceneFlow.h"
#include "shell/SpriteFactory.h"
#include "shell/layout/CUIEdit.h"
#include "ui/ScreenParts.h"

using namespace vorla;

void LevelPanel::onEnter() {
    Layer::onEnter();
    LayerOrderCtrl::getInstance()->push(this);
}

void LevelPanel::onExit() {
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

void LevelPanel::buildFrame(const Look& look, const std::vector<ButtonPlan>& plans) {
    setName(look.name);
    Vorla_AddTouchSwallow(this);
    screen::addDimming(this, 150);

    m_FullAdDue = checkShowFullAd(scene_num);
    if (m_FullAdDue) ADCall::showFullScreenADDirectly(0);
    if (chooseNativeAd()) {
        ADCall::hideBanner();
    } else {
        addPicture(look);
    }

    // popInTurn serves as an index, so the turns in a list must be 0 to size - 1, each used once;
    // a gap would leave a null button for the later steps.
    std::vector<Node*> buttons(plans.size());
    for (const ButtonPlan& plan : plans) buttons[plan.popInTurn] = addButton(plan);

    if (m_Panel) {
        layOutPicture(look);
    } else {
        layOutAroundNativeAd(look.nativeGroup, buttons);
    }
    popIn(buttons);
}

// When a full-screen ad is due, a native ad also needs getNativeWithNgs to be non-zero.
bool LevelPanel::chooseNativeAd() const {
    return ADCall::canPlayNativeAd() != 0 && (!m_FullAdDue || ADCall::getNativeWithNgs() != 0) &&
           allowsNativeAd();
}

void LevelPanel::addPicture(const Look& look) {
    const bool boss = Level::getInstance()->checkCurrentBossLevel();
    m_Panel = Common::SpriteFactory::GetInstance()->CreateAuto(boss ? look.bossPicture : look.picture);
    m_Panel->setName(look.pictureNodeName);
    m_Panel->setPosition(VisibleRect::center());
    addChild(m_Panel);
}

Node* LevelPanel::addButton(const ButtonPlan& plan) {
    ui::Button* button = screen::makeButton(m_Panel ? plan.picture : plan.nativePicture, plan.handler);
    button->setNormalizedPosition(plan.place);
    button->setPressedActionEnabled(true);
    screen::addLaidOut(m_Panel ? m_Panel : this, button, plan.layoutName);
    return button;
}

void LevelPanel::layOutAroundNativeAd(const std::string& group, const std::vector<Node*>& buttons) {
    CUIEdit::updateEditableUI(group, this);
    const float lift = nativeAdLift(ADCall::getNativeWithBanner() != 0);
    // Has to follow the layout, which would otherwise overwrite the raised positions.
    for (Node* button : buttons) button->setPositionY(button->getPositionY() + lift + 25);

    constexpr Vec2 kHalfAd{430, 244.5f};
    const Rect visible = VisibleRect::getVisibleRect();
    // With a visible height of 640 centred at 320 and no lift, this is 320 + 64 - 244.5 - 20 =
    // 119.5. A lift of 20 gives 139.5, in step with the buttons.
    const double bottom = visible.center().y + visible.size.height * 0.1 - kHalfAd.y + lift - 20;
    ADCall::playNativeAdAt(convertToWorldSpace({visible.center().x - kHalfAd.x, static_cast<float>(bottom)}));
}

void LevelPanel::layOutPicture(const Look& look) {
    if (Level::getInstance()->checkCurrentBossLevel()) {
        CUIEdit::updateEditableUI(look.bossGroup, this);
    } else {
        // Content must exist before the layout group can place it, and onContentLaidOut relies on
        // the final places. A boss level skips both hooks.
        addContent();
        CUIEdit::updateEditableUI(look.name, this);
        onContentLaidOut();
    }
    screen::dropIn(m_Panel, VisibleRect::center());
}

void LevelPanel::popIn(const std::vector<Node*>& buttons) {
    float wait = m_Panel ? screen::kDropSeconds : 0;
    // Under a native ad, three buttons start at 0, 0.1 and 0.2 seconds. The last reaches full size
    // at 0.4, when onButtonsShown runs, and animOverCallback follows at 0.7. With a picture, they
    // first wait for its drop.
    for (Node* button : buttons) {
        ActionPtr pop = act::sequence(act::delay(wait), act::scaleTo(0.2f, 1));
        if (button == buttons.back()) {
            pop = act::sequence(std::move(pop), act::call([this] { onButtonsShown(); }), act::delay(0.3f),
                                act::call([this] { animOverCallback(); }));
        }
        button->setScale(0);
        button->runAction(std::move(pop));
        wait += 0.1f;
    }
}

void LevelPanel::animOverCallback() {
    if (m_FullAdDue) ADCall::showFullScreenADDirectly(1);
}

// Takes the layer out of the scene, so the callers here read no member afterwards; keep it that
// way, as the layer may be gone.
void LevelPanel::leave() {
    removeFromParent();
    ADCall::hideNativeAd();
}

void LevelPanel::leaveForMap() {
    leave();
    Director::getInstance()->replaceScene(GoToMapScene());
    screen::playMenuMusic();
}
