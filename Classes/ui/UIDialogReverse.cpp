/*
 * Builds the panel that offers another try and turns the clock or the video's end into an outcome.
 * `init` picks the picture and the buttons for the mode, then drops the panel in; the countdown
 * moves only once `animOverCallback` has set `m_Counting` after the drop. Two paths here remove
 * the dialog: the clock running out, which loses the level, and the message that the video has
 * closed, which revives the game.
 */
#include "ui/UIDialogReverse.h"

#include "common/VisibleRect.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "game/GameScene.h"
#include "game/GameState.h"
#include "platform/ADCall.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SpriteFactory.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/WidgetDialog.h"
#include "ui/MsgDispatch.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace {
constexpr double kOfferSeconds = 10;
}

UIDialogReverse* UIDialogReverse::create(const std::string& panelPicture, const std::string& closePicture,
                                         int mode) {
    auto* dialog = make<UIDialogReverse>(panelPicture, closePicture, mode);
    return dialog->init() ? dialog : nullptr;
}

bool UIDialogReverse::init() {
    setName("UIDialogReverse");
    const char* picture = m_Mode == kRateMode ? "single/Gameresault_reborn_bg.png" : "single/reborn_bg.png";
    m_Panel = ui::ImageView::create(Common::SpriteFactory::GenResName(picture), PictureSource::File);
    m_Panel->setName(picture);
    m_Panel->setPosition(VisibleRect::center());
    addChild(m_Panel, kPanelZOrder);

    Vec2 target = VisibleRect::center();
    if (m_Mode == kRateMode) {
        initRateForReborn();
    } else {
        initDialog();
        // The video panel comes to rest above the middle by 15% of its height: 60 points for a
        // panel 400 high.
        target.y += m_Panel->getContentSize().height * 0.15f;
    }
    screen::dropIn(m_Panel, target, 0.6f);
    // The drop takes no time off the offer. Rate mode sets the flag too, but schedules no
    // `updateprocess`, so nothing counts there.
    m_Panel->runAction(
        act::sequence(act::delay(screen::kDropSeconds), act::call([this] { animOverCallback(); })));
    return true;
}

bool UIDialogReverse::initDialog() {
    CUIEdit::markEditableNode(addChoice("reborn_button_free.png", {0.477f, 0}, kWatchVideoTag), "rebornBtn");
    m_CountdownBar = ui::LoadingBar::create("reborn_jindutiao.png", 100);
    screen::addLaidOut(m_Panel, m_CountdownBar, "processbar");
    CUIEdit::markEditableNode(addChoice("AllButton_close.png", {0.943f, 0.769f}, kGiveUpTag), "closeBtn");
    CUIEdit::updateEditableUI("UIDialogReverse", this);
    schedule("updateprocess", 0.05f, [this](float dt) { updateprocess(dt); });
    ADCall::hideBanner();
    return true;
}

void UIDialogReverse::initRateForReborn() {
    addChoice("AllButton_free.png", {0.478f, 0.13f}, kRateTag);
    addChoice("AllButton_close.png", {0.943f, 0.842f}, kGiveUpTag);
}

Node* UIDialogReverse::addChoice(const std::string& picture, Vec2 place, int tag) {
    return addButton(picture, DialogResult::Other, place, m_Panel, tag, kButtonZOrder, true);
}

void UIDialogReverse::onEnter() {
    WidgetDialog::onEnter();
    LayerOrderCtrl::getInstance()->push(this);
    MsgDispatch::getInstance()->registMsgReceive(this);
}

void UIDialogReverse::onExit() {
    WidgetDialog::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
    MsgDispatch::getInstance()->removeMsgReceive(this);
}

void UIDialogReverse::updateprocess(float dt) {
    if (!m_Counting) return;
    m_Elapsed += dt;
    // The time is summed from `dt`, not from ticks, so uneven ticks do not change the length of
    // the offer. After 2.5 s the bar stands at (1 - 0.25) * 100 = 75.
    m_CountdownBar->setPercent(static_cast<float>((1 - m_Elapsed / kOfferSeconds) * 100));
    if (m_Elapsed < kOfferSeconds) return;

    m_Counting = false;
    m_Elapsed = 0;
    gameState = GameState::RunOut;
    // Comes last because the removal may free this object.
    removeFromParent();
}

void UIDialogReverse::receiveMsg(int code) {
    if (code != msg::kVideoClosed) return;
    // The removal may free this object, so the line after it must not touch a member.
    removeFromParent();
    GameScene::shared()->gameReborn();
}
