/*
 * Edits the string of a `Text` while it holds the dispatcher's text focus. A tap takes the focus,
 * typed text and keys then arrive through the callbacks, and the loss of focus ends the editing.
 * Each change goes through `setString`, whose `refresh` shows the line again.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/scene/EventDispatcher.h"

namespace vorla::ui {

void TextField::setPlaceHolder(const std::string& text) {
    m_PlaceHolder = text;
    refresh();
}

void TextField::onTouch(TouchEventType event, const Touch&) {
    if (event != TouchEventType::Ended || m_Editing) return;
    const auto finish = [this] {
        // Cleared before the refresh, or `showLine` would still draw the bar that marks editing.
        m_Editing = false;
        refresh();
        onEditingEnded();
    };
    EventDispatcher::getInstance()->setTextFocus(this,
                                                 {.onText = [this](std::string_view utf8) { type(utf8); },
                                                  .onKey = [this](KeyCode key) { press(key); },
                                                  .onFocusLost = finish});
    m_Editing = true;
    refresh();
    onEditingBegan();
}

Size TextField::showLine() {
    if (m_Editing) return show(getString() + "|", color::kWhite);
    return getString().empty() ? show(m_PlaceHolder, color::kGrey) : show(getString(), color::kWhite);
}

void TextField::type(std::string_view utf8) {
    std::u32string typed = decodeUtf8(utf8);
    std::erase_if(typed, [this](char32_t character) { return !accepts(character); });
    // When nothing typed is accepted, the text stays as it is and `onTyped` is not called.
    if (typed.empty()) return;
    setString(getString() + encodeUtf8(typed));
    onTyped();
}

void TextField::press(KeyCode key) {
    if (key == KeyCode::Enter || key == KeyCode::Back) {
        EventDispatcher::getInstance()->clearTextFocus();
    } else if (key == KeyCode::Backspace && !getString().empty()) {
        // Decoded first, so that a whole character goes and not just the last byte of its UTF-8
        // form.
        std::u32string text = decodeUtf8(getString());
        text.pop_back();
        setString(encodeUtf8(text));
        onTyped();
    }
}

}  // namespace vorla::ui
