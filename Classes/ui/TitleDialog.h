#pragma once

#include "shell/LayerOrderBase.h"
#include "shell/widgets/WidgetDialog.h"

/// Base of the dialogs that the title screen opens: they drop in from above, and the back key closes them.
class TitleDialog : public WidgetDialog, public LayerOrderBase {
public:
    using WidgetDialog::WidgetDialog;

    void onEnter() override;
    void onExit() override;
    void handleBackPress() override { sendResult(DialogResult::Close); }

protected:
    /// Without the player's records a dialog stays empty.
    static bool hasRecords();
    void markCloseButton();
};
