/*
 * Builds the quit question with its three buttons and drops its panel in from above. While the
 * panel falls, a shield lies over everything, and its mere presence also tells handleBackPress to
 * ignore the back key. Once the shield has removed itself, the back key and the continue button
 * both close the layer.
 */
#include "ui/UIDialogExit.h"

#include "DevelopmentKit/SwallowTouchLayer.h"
#include "common/VisibleRect.h"
#include "platform/PlatformInterface.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SpriteFactory.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace {

constexpr char kShieldName[] = "swallowTouchLayer";
// Puts the shield above the dimming and the panel, which are added at the default order.
constexpr int kShieldZOrder = 9999;

}  // namespace

bool UIDialogExit::init() {
    if (!Layer::init()) return false;
    setName("UIDialogExit");
    swallowTouches();
    screen::addDimming(this, 150);
    initUI();
    // Needs the panel that initUI creates.
    intoAnimate();
    return true;
}

void UIDialogExit::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit, so that the dialog is listed just while it is in the
    // scene.
    LayerOrderCtrl::getInstance()->push(this);
}

void UIDialogExit::onExit() {
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

void UIDialogExit::handleBackPress() {
    if (!getChildByName(kShieldName)) layerClose();
}

void UIDialogExit::initUI() {
    m_Panel = Common::SpriteFactory::GetInstance()->CreateAuto("single/exitGamePanel.png");
    addChild(m_Panel);
    // The outer buttons lie 0.28 of the panel's width to either side of the middle one.
    addButton("AllButton_Exit.png", "m_btnExit", 0.22f, &UIDialogExit::onBtnExitClicked);
    addButton("AllButton_share_1.png", "m_btnShare", 0.5f, &UIDialogExit::onBtnShareClicked);
    addButton("AllButton_Continue_1.png", "m_btnContinue", 0.78f, &UIDialogExit::onBtnContinueClicked);
}

void UIDialogExit::addButton(const char* frame, const char* name, float across,
                             void (UIDialogExit::*handler)()) {
    // The handlers take no arguments, so the event is filtered here: they run when a press ends,
    // not when it begins, moves or is cancelled.
    ui::Button* button = screen::makeButton(frame, [this, handler](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::Ended) (this->*handler)();
    });
    button->setPressedActionEnabled(true);
    button->setName(name);
    screen::addAt(m_Panel, button, {across, 0.5f});
}

void UIDialogExit::onBtnExitClicked() {
    playClickSound();
    PlatformInterface::CloseApp();
}

/// There is nowhere to share to; the button only answers the touch.
void UIDialogExit::onBtnShareClicked() {
    playClickSound();
}

void UIDialogExit::onBtnContinueClicked() {
    playClickSound();
    layerClose();
}

void UIDialogExit::intoAnimate() {
    screen::dropIn(m_Panel, VisibleRect::center(), 0.6f);
    Node* shield = SwallowTouchLayer::create(Size{});
    shield->setName(kShieldName);
    // Lasts exactly as long as the drop. A shorter delay would let a button be pressed while it
    // still moves, and a longer one would leave a resting panel unresponsive.
    shield->runAction(act::sequence(act::delay(screen::kDropSeconds), act::removeSelf()));
    addChild(shield, kShieldZOrder);
}
