/*
 * Keeps the string and the font, and on a change of either replaces the label and takes its size.
 * `refresh` is virtual, so that a subclass can choose what to pass to `show`.
 */
#include "engine/ui/Text.h"

namespace vorla::ui {

void Text::setString(const std::string& text) {
    m_Text = text;
    refresh();
}

void Text::setFont(const std::string& name, float size) {
    m_FontName = name;
    m_FontSize = size;
    refresh();
}

void Text::refresh() {
    setContentSize(show(m_Text, color::kWhite));
}

Size Text::show(const std::string& text, Color3B color) {
    if (m_Label) m_Label->removeFromParent();
    m_Label = Label::createWithSystemFont(text, m_FontName, m_FontSize);
    m_Label->setColor(color);
    m_Label->setNormalizedPosition(anchor::kMiddle);
    addChild(m_Label);
    return m_Label->getContentSize();
}

}  // namespace vorla::ui
