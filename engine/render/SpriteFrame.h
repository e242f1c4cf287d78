#pragma once

#include "engine/render/Renderer.h"

namespace vorla {

/// A picture that is part of a texture. Its transparent margins may have been trimmed away there;
/// they still count towards its size.
class SpriteFrame : public Ref {
public:
    /// `pixels` is the kept part in the texture, from its top left. `ink` is where that part lies in the
    /// picture, in points from its bottom left. Without a texture the frame shows nothing.
    SpriteFrame(Texture* texture, const Rect& pixels, const Rect& ink, Size size);
    /// A whole texture.
    explicit SpriteFrame(Texture* texture);

    /// In points, untrimmed.
    Size getSize() const { return m_Size; }
    Texture* getTexture() const { return m_Texture; }
    const Rect& getInkRect() const { return m_Ink; }

    /// Draws the picture with its bottom left at the origin of `transform`. `color` is a `vertexColor`.
    void draw(Renderer& renderer, const Transform& transform, Color4B color) const;
    /// Draws one part of the picture, stretched over `target`.
    void drawPart(Renderer& renderer, const Transform& transform, const Rect& part, const Rect& target,
                  Color4B color) const;

    /// The texture coordinates of a point of the ink rectangle.
    Vec2 uvAt(Vec2 point) const;

private:
    void drawInk(Renderer& renderer, const Transform& transform, const Rect& ink, Color4B color) const;

    Handle<Texture> m_Texture;
    Rect m_Ink;
    Size m_Size;
    Vec2 m_UvOrigin;
    Vec2 m_UvPerPoint;
};

}  // namespace vorla
