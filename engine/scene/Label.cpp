/*
 * Renders the text into a texture when it changes and draws that picture on each visit. The
 * content size follows the picture, so setting the string also resizes the label.
 */
#include "engine/scene/Label.h"

#include "engine/io/FileUtils.h"
#include "engine/render/Font.h"

namespace vorla {
namespace {

constexpr char kDefaultFont[] = "font.ttf";

/// Pixels for each point: sharp up to a frame of 1536 lines.
constexpr float kTextDensity = 2;

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Alignment alignment) {
    if (!Font::load(fontFile)) return nullptr;
    auto* label = make<Label>(fontFile, fontSize, alignment);
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    const bool packaged = FileUtils::getInstance()->isFileExist(fontName);
    auto* label = make<Label>(packaged ? fontName : kDefaultFont, fontSize, Alignment::Left);
    label->setString(text);
    return label;
}

Label::Label(std::string fontFile, float fontSize, Alignment alignment)
    : m_FontFile(std::move(fontFile)), m_FontSize(fontSize), m_Alignment(alignment) {
    setAnchorPoint(anchor::kMiddle);
}

void Label::setString(const std::string& text) {
    // The test of m_Picture lets the first call through even for an empty text, which already
    // equals the initial m_Text.
    if (m_Picture && text == m_Text) return;
    m_Text = text;
    const Font* font = Font::load(m_FontFile);
    if (!font) return;

    // Left, Center and Right become 0, 0.5 and 1. A size of 20 points is rendered at 40 pixels,
    // and the texture is given the same density so that its size comes out in points.
    const Image image = font->render(text, m_FontSize * kTextDensity, static_cast<float>(m_Alignment) / 2);
    m_Picture = make<SpriteFrame>(make<Texture>(image, kTextDensity));
    setContentSize(m_Picture->getSize());
}

void Label::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    if (m_Picture) m_Picture->draw(renderer, transform, vertexColor(tint, Blend::Normal));
}

}  // namespace vorla
