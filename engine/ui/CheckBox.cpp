/*
 * Flips its state when a touch ends, tells the listener, and draws a background by state with the
 * mark on top.
 */
#include "engine/ui/CheckBox.h"

namespace vorla::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& mark, PictureSource source) {
    CheckBox* box = create();
    // Filled in the order of the members of Pictures, so the background also serves for pressed
    // and disabled, and the mark for disabled.
    box->loadTextures({background, background, mark, background, mark}, source);
    return box;
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

void CheckBox::loadTextures(const Pictures& pictures, PictureSource source) {
    m_Background = loadPicture(pictures.background, source);
    m_BackgroundPressed = loadPicture(pictures.backgroundPressed, source);
    m_Mark = loadPicture(pictures.mark, source);
    m_BackgroundDisabled = loadPicture(pictures.backgroundDisabled, source);
    m_MarkDisabled = loadPicture(pictures.markDisabled, source);
    // Only the normal background sets the size.
    setContentSize(m_Background->getSize());
}

void CheckBox::onTouch(TouchEventType type, const Touch&) {
    if (type != TouchEventType::Ended) return;
    // Flipped before the call, so the listener already reads the new state from isSelected.
    m_Selected = !m_Selected;
    // The copy keeps the function alive if the listener sets another one during its own call.
    if (const Callback callback = m_Callback)
        callback(this, m_Selected ? EventType::Selected : EventType::Unselected);
}

void CheckBox::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    const SpriteFrame* background = !isEnabled()  ? m_BackgroundDisabled
                                    : isPressed() ? m_BackgroundPressed
                                                  : m_Background;
    drawCentred(background, renderer, transform, tint);
    if (m_Selected) drawCentred(isEnabled() ? m_Mark : m_MarkDisabled, renderer, transform, tint);
}

}  // namespace vorla::ui
