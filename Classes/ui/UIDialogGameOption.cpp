/*
 * Fills the option dialog with its switches, rank button and data version, and turns each flip
 * into a stored setting. A flip passes through beginFlip, which supplies the option record; the
 * handler then works out the new state, applies it to the sound where that is concerned, and
 * writes and saves it. addSwitch and the handlers read a box the same inverted way, so a change to
 * one side needs the same change to the other.
 */
#include "ui/UIDialogGameOption.h"

#include <functional>

#include "common/CommonHelper.h"
#include "common/DataPool.h"
#include "common/VoiceControl.h"
#include "data/Data_Option.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "platform/PlatformInterface.h"
#include "platform/UpdateCtrl.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

namespace {

/// Sounds the click and gives the record to change; null when the flip is to be ignored.
Data_Option* beginFlip(Ref* sender) {
    auto* options = Common::DataPool::get<Data_Option>();
    // The cast serves only as a check that a check box sent the event. A rejected flip makes no
    // sound and changes no setting.
    if (!options || !dynamic_cast<ui::CheckBox*>(sender)) return nullptr;
    playClickSound();
    return options;
}

}  // namespace

bool UIDialogGameOption::init() {
    setName("UIDialogGameOption");
    // The result isn't passed on: without the records the dialog still opens, only empty.
    initDialog();
    return true;
}

bool UIDialogGameOption::initDialog() {
    // Also guards the option record, which is used below without a further check.
    if (!hasRecords()) return false;
    ui::Button* rank =
        screen::makeButton("AllButton_rank.png", std::bind_front(&UIDialogGameOption::rankCallback, this));
    rank->setPressedActionEnabled(true);
    rank->setName("rankButton");
    screen::addLaidOut(m_Panel, rank, "rankButton");

    const auto* options = Common::DataPool::get<Data_Option>();
    addSwitch("AllButton_music", "musicCheckBox", options->m_MusicState.GetValue(),
              &UIDialogGameOption::onMusicClicked);
    addSwitch("AllButton_sound", "effectCheckBox", options->m_EffectState.GetValue(),
              &UIDialogGameOption::onEffectClicked);
    addSwitch("AllButton_colorbind", "semangCheckBox", options->m_ColorBlindState.GetValue(),
              &UIDialogGameOption::onBindColorClicked);

    markCloseButton();
    // Comes last among the laid-out parts, because the rank button, the switches and the close
    // button must all be marked before the group is applied.
    CUIEdit::updateEditableUI("UIDialogGameOption", this);
    return addVersionLabel();
}

void UIDialogGameOption::addSwitch(const std::string& picture, const char* layoutName, int state,
                                   SwitchHandler handler) {
    ui::CheckBox* box = ui::CheckBox::create(picture + "_on.png", picture + "_off.png");
    box->addEventListener(std::bind_front(handler, this));
    // A stored 0 means off and selects the box; 1 means on and leaves it unselected.
    box->setSelected(state < 1);
    screen::addLaidOut(m_Panel, box, layoutName);
}

bool UIDialogGameOption::addVersionLabel() {
    const int version = Common::UpdateCtrl::getInstance()->getVersionCode();
    Label* label =
        Label::createWithTTF("DataVer:" + Common::CommonHelper::Int2String(version), "font.ttf", 15);
    // The label is null when the font can't be loaded. It is the last part added, so the rest of
    // the dialog is already in place.
    if (!label) return false;
    label->setOpacity(150);
    screen::addAt(m_Panel, label, {0.1f, 0.05f});
    return true;
}

void UIDialogGameOption::onMusicClicked(Ref* sender, SwitchEvent event) {
    Data_Option* options = beginFlip(sender);
    if (!options) return;
    // The event tells the box's new state. Clearing the box therefore switches the music on and
    // stores 1, the value that leaves the box unselected when the dialog is next built.
    const bool on = event == SwitchEvent::Unselected;
    VoiceControl::shared()->setIsBackMute(!on);
    // Lifting the mute isn't enough when no music has been started yet, so the menu track is
    // started here. Music that was already started isn't begun again.
    if (on && !VoiceControl::shared()->isMusicStarted) screen::playMenuMusic();
    options->m_MusicState.SetValue(on);
    options->SaveMusicState();
}

void UIDialogGameOption::onEffectClicked(Ref* sender, SwitchEvent event) {
    Data_Option* options = beginFlip(sender);
    if (!options) return;
    const bool on = event == SwitchEvent::Unselected;
    // Follows the click sound from beginFlip, so the click that turns the effects off is still
    // played under the old setting.
    VoiceControl::shared()->setIsEffectMute(!on);
    options->m_EffectState.SetValue(on);
    options->SaveEffectState();
}

void UIDialogGameOption::onBindColorClicked(Ref* sender, SwitchEvent event) {
    Data_Option* options = beginFlip(sender);
    if (!options) return;
    // Only stored and saved; unlike the two sound switches, nothing is applied here at once.
    options->m_ColorBlindState.SetValue(event == SwitchEvent::Unselected);
    options->SaveColorBlindState();
}

void UIDialogGameOption::rankCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    ReportButtonClick(sender);
    PlatformInterface::openRankBoard();
}

void UIDialogGameOption::restoreBtnCall(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    VoiceControl::shared()->playEffect("button.mp3");
}
