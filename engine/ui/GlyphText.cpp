/*
 * Lays the text out as one line whenever the text or the face changes, and draws the stored
 * glyphs.
 */
#include "engine/ui/GlyphText.h"

#include "engine/core/Utf8.h"

namespace vorla::ui {

void GlyphText::setString(const std::string& text) {
    m_Text = text;
    layOut();
}

void GlyphText::setFace(Face face) {
    m_Face = std::move(face);
    layOut();
}

void GlyphText::layOut() {
    m_Line.clear();
    float pen = 0;
    for (const char32_t character : decodeUtf8(m_Text)) {
        const auto found = m_Face.glyphs.find(character);
        if (found == m_Face.glyphs.end()) continue;
        // Shifts a copy and leaves the face's glyph as it is. After a first character with an
        // advance of 21, the second one's offset grows by 21.
        m_Line.emplace_back(found->second).offset.x += pen;
        pen += found->second.advance;
    }
    setContentSize({pen, m_Face.lineHeight});
}

void GlyphText::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    for (const Glyph& glyph : m_Line)
        m_Face.picture->drawPart(renderer, transform, glyph.part, {glyph.offset, glyph.part.size},
                                 vertexColor(tint, Blend::Normal));
}

}  // namespace vorla::ui
