#pragma once

#include <map>

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// Base of the labels that cut one line of characters out of a picture. It takes the line's size, and
/// skips the characters that the picture lacks.
class GlyphText : public Widget {
public:
    void setString(const std::string& text);
    const std::string& getString() const { return m_Text; }

protected:
    struct Glyph {
        Rect part;    ///< In the picture.
        Vec2 offset;  ///< From the pen, on the line's bottom.
        float advance = 0;
    };

    struct Face {
        Handle<SpriteFrame> picture;
        std::map<char32_t, Glyph> glyphs;
        float lineHeight = 0;
    };

    void setFace(Face face);
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    void layOut();

    Face m_Face;
    std::string m_Text;
    std::vector<Glyph> m_Line;  ///< With offsets from the origin.
};

}  // namespace vorla::ui
