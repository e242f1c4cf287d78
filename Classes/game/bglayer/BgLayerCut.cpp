#include <algorithm>
#include <optional>

#include "game/bglayer/BgLayer.h"

using namespace vorla;

namespace {

struct Span {
    float from;
    float to;

    bool operator==(const Span&) const = default;
};

/// Where a horizontal line at `y` crosses a convex polygon, if it does.
std::optional<Span> crossing(const Polyline& polygon, float y) {
    std::optional<Span> span;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index];
        const Vec2 b = polygon[(index + 1) % polygon.size()];
        if (std::min(a.y, b.y) > y || std::max(a.y, b.y) < y) continue;
        const float x = a.y == b.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        const float other = a.y == b.y ? b.x : x;
        span = span ? Span{std::min({span->from, x, other}), std::max({span->to, x, other})}
                    : Span{std::min(x, other), std::max(x, other)};
    }
    return span;
}

/// The stretches of the band from `low` to `high` that the polygons cover from its bottom to its top,
/// in order and apart. A convex polygon's left edge is furthest right, and its right edge furthest left,
/// at one end of the band, so its crossings there bound what it covers in full.
std::vector<Span> coveredIn(const std::vector<Polyline>& polygons, float low, float high, float narrowest) {
    std::vector<Span> spans;
    for (const Polyline& polygon : polygons) {
        const std::optional<Span> bottom = crossing(polygon, low);
        const std::optional<Span> top = crossing(polygon, high);
        if (!bottom || !top) continue;
        const Span both{std::max(bottom->from, top->from), std::min(bottom->to, top->to)};
        if (both.to > both.from) spans.push_back(both);
    }
    std::ranges::sort(spans, {}, &Span::from);
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.from <= joined.back().to) {
            joined.back().to = std::max(joined.back().to, span.to);
        } else {
            joined.push_back(span);
        }
    }
    std::erase_if(joined, [&](const Span& span) { return span.to - span.from < narrowest; });
    return joined;
}

/// What the covered stretches leave of the band's width, from `left` to `right`.
std::vector<Span> between(const std::vector<Span>& covered, float left, float right) {
    std::vector<Span> open;
    float from = left;
    for (const Span& span : covered) {
        if (span.from > from) open.push_back({from, std::min(span.from, right)});
        from = std::max(from, span.to);
        if (from >= right) break;
    }
    if (from < right) open.push_back({from, right});
    std::erase_if(open, [](const Span& span) { return span.to <= span.from; });
    return open;
}

}  // namespace

std::vector<Rect> BgLayer::uncovered(const Rect& area, const std::vector<Polyline>& covered, float band,
                                     float narrowest) {
    std::vector<Rect> parts;
    std::vector<Span> open;
    float openFrom = area.minY();
    const auto close = [&](float to) {
        for (const Span& span : open)
            parts.emplace_back(span.from, openFrom, span.to - span.from, to - openFrom);
    };
    for (float low = area.minY(); low < area.maxY(); low += band) {
        const float high = std::min(low + band, area.maxY());
        std::vector<Span> spans = between(coveredIn(covered, low, high, narrowest), area.minX(), area.maxX());
        if (low == area.minY() || spans != open) {
            if (low != area.minY()) close(low);
            open = std::move(spans);
            openFrom = low;
        }
    }
    close(area.maxY());
    return parts;
}

void PartedPicture::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    if (m_Parts.empty() || !getSpriteFrame()) {
        Sprite::draw(renderer, transform, tint);
        return;
    }
    const Color4B color = vertexColor(tint, getBlend());
    for (const Rect& part : m_Parts) getSpriteFrame()->drawPart(renderer, transform, part, part, color);
}
