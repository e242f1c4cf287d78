/*
 * Passes the text field's editing events on to the delegate, if there is one, and limits typing to
 * digits, point and minus in numeric mode.
 */
#include "engine/ui/EditBox.h"

namespace vorla::ui {

EditBox* EditBox::create(Size size) {
    auto* box = make<EditBox>();
    box->setContentSize(size);
    return box;
}

bool EditBox::accepts(char32_t character) const {
    if (m_Mode == InputMode::Any) return TextField::accepts(character);
    return (character >= U'0' && character <= U'9') || character == U'.' || character == U'-';
}

void EditBox::onEditingBegan() {
    if (m_Delegate) m_Delegate->editBoxEditingDidBegin(this);
}

void EditBox::onTyped() {
    if (m_Delegate) m_Delegate->editBoxTextChanged(this, getString());
}

void EditBox::onEditingEnded() {
    // A box that is no longer running ends its editing without telling the delegate.
    if (!m_Delegate || !isRunning()) return;
    m_Delegate->editBoxEditingDidEnd(this);
    m_Delegate->editBoxReturn(this);
}

}  // namespace vorla::ui
