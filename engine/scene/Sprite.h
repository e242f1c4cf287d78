#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace vorla {

/// A node that shows a picture, anchored at its middle and as large as the picture.
///
/// The creators never give null: a missing picture is reported, and the sprite shows nothing.
class Sprite : public Node {
public:
    /// An empty sprite of no size.
    static Sprite* create();
    static Sprite* createWithFile(const std::string& file);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();

    /// For subclasses; false when the picture is null or missing.
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return m_Frame; }
    /// Null for an empty sprite or a missing picture.
    Texture* getTexture() const { return m_Frame ? m_Frame->getTexture() : nullptr; }

    /// Shows only a part of the picture, given in points from its bottom left, and takes that part's size.
    void setShownRect(const Rect& part);

    void setBlend(Blend blend) { m_Blend = blend; }
    Blend getBlend() const { return m_Blend; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    Handle<SpriteFrame> m_Frame;
    std::optional<Rect> m_ShownRect;
    Blend m_Blend = Blend::Normal;
};

}  // namespace vorla
