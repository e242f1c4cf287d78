#pragma once

#include "engine/scene/Sprite.h"

namespace vorla {

/// Shows a percentage of a picture: a clockwise sweep from twelve o'clock, or a growing bar.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Takes the sprite's picture and size. It starts radial, at 0 percent, anchored at its middle.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { m_Type = type; }
    /// The point from which a bar grows, in fractions of the size.
    void setMidpoint(Vec2 fraction) { m_Midpoint = fraction; }
    /// For each axis, 1 if a bar grows along it and 0 if it is always whole.
    void setBarChangeRate(Vec2 rate) { m_BarChangeRate = rate; }

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_Percentage; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    void drawBar(Renderer& renderer, const Transform& transform, Color4B color) const;
    void drawSweep(Renderer& renderer, const Transform& transform, Color4B color) const;

    Handle<SpriteFrame> m_Frame;
    Type m_Type = Type::Radial;
    Vec2 m_Midpoint = anchor::kMiddle;
    Vec2 m_BarChangeRate{1, 1};
    float m_Percentage = 0;
};

}  // namespace vorla
