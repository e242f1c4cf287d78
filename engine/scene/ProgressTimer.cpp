/*
 * Draws the share of a picture that a percentage calls for. A bar is one rectangle cut from the
 * picture; a sweep is a fan of triangles around a hub, running clockwise past the corners and
 * ending where edgePoint says the final ray meets the border. In both, texture and position are
 * cut alike, so the picture is uncovered rather than stretched.
 */
#include "engine/scene/ProgressTimer.h"

namespace vorla {
namespace {

/// Where a ray from a point inside a rectangle leaves it; the angle runs clockwise from straight up.
Vec2 edgePoint(const Rect& rect, Vec2 from, float angle) {
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const Vec2 room{direction.x > 0 ? rect.maxX() - from.x : from.x - rect.minX(),
                    direction.y > 0 ? rect.maxY() - from.y : from.y - rect.minY()};
    // Compares the distances to the side and to the top or bottom by cross-multiplying, which
    // avoids dividing by zero for a ray straight up. From the middle of a 100 by 50 rectangle, 45
    // degrees leaves by the top, at (75, 50).
    const bool leavesBySide = room.x * std::abs(direction.y) < room.y * std::abs(direction.x);
    return from +
           direction * (leavesBySide ? room.x / std::abs(direction.x) : room.y / std::abs(direction.y));
}

}  // namespace

// The sprite must not be null. Only its frame is kept, so later changes to the sprite do not show
// here.
ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = make<ProgressTimer>();
    timer->setAnchorPoint(anchor::kMiddle);
    timer->setContentSize(sprite->getContentSize());
    timer->m_Frame = sprite->getSpriteFrame();
    return timer;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN, which fails the comparison, becomes 0.
    m_Percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    if (!m_Frame || !m_Frame->getTexture() || m_Percentage == 0) return;
    const Color4B color = vertexColor(tint, Blend::Normal);
    if (m_Type == Type::Bar) {
        drawBar(renderer, transform, color);
    } else {
        drawSweep(renderer, transform, color);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& transform, Color4B color) const {
    const float missing = 1 - m_Percentage / 100;
    // At 25 percent with rate (1, 0), 0.75 of the width is cut. Midpoint x 0 keeps the left
    // quarter; 0.5 starts the part at 0.375.
    const Vec2 cut{m_BarChangeRate.x * missing, m_BarChangeRate.y * missing};
    const Size size = m_Frame->getSize();
    const Rect part{size.at({cut.x * m_Midpoint.x, cut.y * m_Midpoint.y}),
                    {size.width * (1 - cut.x), size.height * (1 - cut.y)}};
    m_Frame->drawPart(renderer, transform, part, part, color);
}

void ProgressTimer::drawSweep(Renderer& renderer, const Transform& transform, Color4B color) const {
    const Rect& ink = m_Frame->getInkRect();
    const Vec2 middle = m_Frame->getSize().center();
    // Keeps the hub inside the ink rectangle, as edgePoint requires.
    const Vec2 hub{std::clamp(middle.x, ink.minX(), ink.maxX()),
                   std::clamp(middle.y, ink.minY(), ink.maxY())};
    const auto vertex = [&](Vec2 point) {
        return Vertex{transform.apply(point), m_Frame->uvAt(point), color};
    };

    Vertex previous = vertex({hub.x, ink.maxY()});
    const auto sweepTo = [&](Vec2 point) {
        const Vertex next = vertex(point);
        // The repeated last vertex reduces the quad to one triangle.
        renderer.addQuad(m_Frame->getTexture(), {vertex(hub), previous, next, next});
        previous = next;
    };

    const float sweep = 2 * kPi * m_Percentage / 100;
    for (const Vec2 fraction : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
        const Vec2 arm = ink.at(fraction) - hub;
        // Gives the corner's clockwise angle from the top, within 0 to a full turn. In a centred
        // square at 50 percent, the two right corners pass, and the last triangle ends at the
        // bottom middle.
        if (kPi - std::atan2(arm.x, -arm.y) < sweep) sweepTo(ink.at(fraction));
    }
    sweepTo(edgePoint(ink, hub, sweep));
}

}  // namespace vorla
