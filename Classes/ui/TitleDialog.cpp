/*
 * Drops a title dialog's panel to the middle of the screen as it enters, and keeps the dialog
 * listed with LayerOrderCtrl from then until it exits.
 */
#include "ui/TitleDialog.h"

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/layout/CUIEdit.h"
#include "ui/ScreenParts.h"

using namespace vorla;

void TitleDialog::onEnter() {
    WidgetDialog::onEnter();
    screen::dropIn(m_Panel, VisibleRect::center());
    LayerOrderCtrl::getInstance()->push(this);
}

void TitleDialog::onExit() {
    WidgetDialog::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

// Both records must exist; derived dialogs check this before they build anything.
bool TitleDialog::hasRecords() {
    return Common::DataPool::get<Data_PlayerInfo>() && Common::DataPool::get<Data_Option>();
}

// Derived dialogs call this before they apply their layout group, which looks for the marked
// nodes.
void TitleDialog::markCloseButton() {
    m_CloseBtn->setPosition(0, 0);
    CUIEdit::markEditableNode(m_CloseBtn, "m_CloseBtn");
}
