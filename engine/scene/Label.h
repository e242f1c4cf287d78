#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// UTF-8 text in a TrueType font, in the node's colour, anchored at its middle and as large as the text.
class Label : public Node {
public:
    enum class Alignment { Left, Center, Right };

    /// Null, and reported, if the font file cannot be read. The size is in points.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Alignment alignment = Alignment::Left);
    /// Never null. A name that is no packaged font file, such as "Arial", gets the package's "font.ttf".
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);

    Label(std::string fontFile, float fontSize, Alignment alignment);

    /// A line feed starts a new line.
    void setString(const std::string& text);
    const std::string& getString() const { return m_Text; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    std::string m_Text;
    std::string m_FontFile;
    float m_FontSize;
    Alignment m_Alignment;
    Handle<SpriteFrame> m_Picture;
};

}  // namespace vorla
