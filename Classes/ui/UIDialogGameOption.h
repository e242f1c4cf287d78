#pragma once

#include <string>

#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "ui/TitleDialog.h"

/// The music, sound and colour-blind switches, each saved as it is flipped, and the rank board's button.
/// A selected box shows its "off" picture, so selected means off.
class UIDialogGameOption : public TitleDialog {
public:
    using SwitchEvent = vorla::ui::CheckBox::EventType;
    using TitleDialog::TitleDialog;

    bool init() override;
    bool initDialog() override;

    void onMusicClicked(vorla::Ref* sender, SwitchEvent event);
    void onEffectClicked(vorla::Ref* sender, SwitchEvent event);
    void onBindColorClicked(vorla::Ref* sender, SwitchEvent event);
    void rankCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void restoreBtnCall(vorla::Ref* sender, vorla::ui::TouchEventType type);

private:
    using SwitchHandler = void (UIDialogGameOption::*)(vorla::Ref*, SwitchEvent);

    void addSwitch(const std::string& picture, const char* layoutName, int state, SwitchHandler handler);
    bool addVersionLabel();
};
