/*
 * Turns a sprite into textured quads. The constructor stores the ink rectangle in points with an
 * origin and a scale for texture coordinates, so `uvAt` can convert any point; `draw` and
 * `drawPart` both end in `drawInk`. Points count up from the bottom and texture rows down from the
 * top, so the vertical direction flips on the way.
 */
#include "engine/render/SpriteFrame.h"

namespace vorla {
namespace {

/// A texture's ink in points from its bottom left.
Rect inkInPoints(const Texture& texture) {
    const Rect& pixels = texture.getInkRect();
    // In a texture 100 pixels high, ink in rows 10 to 30 starts 70 pixels up, or 35 points at
    // density 2.
    const Vec2 corner{pixels.minX(), texture.getPixelSize().height - pixels.maxY()};
    return {corner / texture.getDensity(), pixels.size / texture.getDensity()};
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture, const Rect& pixels, const Rect& ink, Size size)
    : m_Texture(texture), m_Size(size) {
    // Returns before the texture is read and before the divisions by the ink's size.
    if (!texture || ink.size.width <= 0 || ink.size.height <= 0) return;

    const Size whole = texture->getPixelSize();
    m_Ink = ink;
    // The origin is the ink's bottom left, hence `maxY` and the negative vertical scale. Rows 10
    // to 30 of 100 across 10 points start at 0.3 and lose 0.02 per point, reaching 0.1 at the top.
    m_UvOrigin = {pixels.minX() / whole.width, pixels.maxY() / whole.height};
    m_UvPerPoint = {pixels.size.width / whole.width / ink.size.width,
                    -pixels.size.height / whole.height / ink.size.height};
}

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, texture->getInkRect(), inkInPoints(*texture), texture->getContentSize()) {}

Vec2 SpriteFrame::uvAt(Vec2 point) const {
    const Vec2 offset = point - m_Ink.origin;
    return m_UvOrigin + Vec2{offset.x * m_UvPerPoint.x, offset.y * m_UvPerPoint.y};
}

void SpriteFrame::draw(Renderer& renderer, const Transform& transform, Color4B color) const {
    drawInk(renderer, transform, m_Ink, color);
}

void SpriteFrame::drawPart(Renderer& renderer, const Transform& transform, const Rect& part,
                           const Rect& target, Color4B color) const {
    const Vec2 low{std::max(part.minX(), m_Ink.minX()), std::max(part.minY(), m_Ink.minY())};
    const Vec2 high{std::min(part.maxX(), m_Ink.maxX()), std::min(part.maxY(), m_Ink.maxY())};
    if (low.x >= high.x || low.y >= high.y) return;

    // Scales by the whole part, not the clipped one, so that empty margins keep their share of the
    // target. An empty part has already returned, so neither divisor is 0.
    Transform stretch{
        {target.size.width / part.size.width, 0}, {0, target.size.height / part.size.height}, {}};
    // A part from 10 to 30 on a target from 100 to 140 gives scale 2 and origin 80, so 10 lands on
    // 100.
    stretch.origin = target.origin - stretch.applyToVector(part.origin);
    drawInk(renderer, transform * stretch, {low, {high.x - low.x, high.y - low.y}}, color);
}

void SpriteFrame::drawInk(Renderer& renderer, const Transform& transform, const Rect& ink,
                          Color4B color) const {
    if (ink.size.width <= 0 || color == Color4B{0, 0, 0, 0}) return;

    const Vec2 corner = transform.apply(ink.origin);
    const Vec2 across = transform.xAxis * ink.size.width;
    const Vec2 up = transform.yAxis * ink.size.height;
    const Vec2 uvLow = uvAt(ink.origin);
    const Vec2 uvHigh = uvAt({ink.maxX(), ink.maxY()});
    renderer.addQuad(m_Texture, {{{corner, uvLow, color},
                                  {corner + across, {uvHigh.x, uvLow.y}, color},
                                  {corner + across + up, uvHigh, color},
                                  {corner + up, {uvLow.x, uvHigh.y}, color}}});
}

}  // namespace vorla
