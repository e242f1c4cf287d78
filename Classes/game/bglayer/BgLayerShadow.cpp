#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "game/bglayer/BgLayer.h"

using namespace vorla;

namespace {

/// How far, in points, a rung's end may stray from parallel, or a quad from square.
constexpr float kSquareTolerance = 0.01f;

/// What is kept of the shadow at each end of a hidden stretch, in points, for rounding.
constexpr float kEndMargin = 2;

/// One quad of a road's strip that is a rectangle: both rungs parallel, and square to the centre line.
/// Places in it are measured along its centre line from the first rung and across it from there
/// towards the strip's first edge.
class RoadRectangle {
public:
    /// Empty unless the quad that starts at `pair` is a rectangle.
    static std::optional<RoadRectangle> at(const BgLayer::Strip& road, std::size_t pair) {
        const Vec2* corner = &road.positions[2 * pair];
        const Vec2* texCoord = &road.texCoords[2 * pair];
        const Vec2 firstRung = corner[0] - corner[1];
        const float width = firstRung.length();
        if (width <= 0) return std::nullopt;

        RoadRectangle rectangle(corner, texCoord, firstRung / width, width / 2);
        const Vec2 centreLine = (corner[2] + corner[3]) / 2 - rectangle.m_Start;
        rectangle.m_Length = centreLine.length();
        if (rectangle.m_Length <= 0) return std::nullopt;
        rectangle.m_Along = centreLine / rectangle.m_Length;
        const bool parallel = std::abs(rectangle.m_Across.cross(corner[2] - corner[3])) <= kSquareTolerance;
        const bool square = std::abs(rectangle.m_Across.dot(centreLine)) <= kSquareTolerance;
        if (!parallel || !square) return std::nullopt;
        return rectangle;
    }

    float length() const { return m_Length; }
    float halfWidth() const { return m_HalfWidth; }
    Vec2 along() const { return m_Along; }
    Vec2 across() const { return m_Across; }

    /// A strip of one quad, from `from` to `to` along and from `high` down to `low` across.
    BgLayer::Strip piece(float from, float to, float high, float low) const {
        BgLayer::Strip strip;
        for (const float along : {from, to}) {
            for (const float across : {high, low}) {
                if (const std::optional<int> corner = cornerAt(along, across)) {
                    strip.positions.push_back(m_Corners[*corner]);
                    strip.texCoords.push_back(m_TexCoords[*corner]);
                } else {
                    strip.positions.push_back(m_Start + m_Along * along + m_Across * across);
                    strip.texCoords.push_back(texCoordAt(along, across));
                }
            }
        }
        return strip;
    }

private:
    RoadRectangle(const Vec2* corners, const Vec2* texCoords, Vec2 across, float halfWidth)
        : m_Corners(corners),
          m_TexCoords(texCoords),
          m_Start((corners[0] + corners[1]) / 2),
          m_Across(across),
          m_HalfWidth(halfWidth) {}

    /// The corners are taken as they are, so that the neighbouring quads meet them exactly.
    std::optional<int> cornerAt(float along, float across) const {
        if ((along != 0 && along != m_Length) || std::abs(across) != m_HalfWidth) return std::nullopt;
        return (along == 0 ? 0 : 2) + (across > 0 ? 0 : 1);
    }

    Vec2 texCoordAt(float along, float across) const {
        const float sideways = (across + m_HalfWidth) / (2 * m_HalfWidth);
        const float u = m_TexCoords[1].x + (m_TexCoords[0].x - m_TexCoords[1].x) * sideways;
        const float v = m_TexCoords[0].y + (m_TexCoords[2].y - m_TexCoords[0].y) * along / m_Length;
        return {u, v};
    }

    const Vec2* m_Corners;
    const Vec2* m_TexCoords;
    Vec2 m_Start;
    Vec2 m_Along;
    Vec2 m_Across;
    float m_HalfWidth;
    float m_Length = 0;
};

/// The pieces of the shadow of a rectangle that the rectangle's own opaque middle leaves in view: a cap
/// at each end and a band along each side. Empty when it hides nothing.
std::vector<BgLayer::Strip> shadowAround(const RoadRectangle& road, Vec2 offset, float coreLow,
                                         float coreHigh) {
    const float length = road.length();
    const float halfWidth = road.halfWidth();
    const float shiftAlong = offset.dot(road.along());
    const float shiftAcross = offset.dot(road.across());
    // The hidden part, measured in the shadow's own rectangle.
    const float hiddenFrom = std::max(-shiftAlong, 0.0f) + kEndMargin;
    const float hiddenTo = std::min(length - shiftAlong, length) - kEndMargin;
    const float hiddenLow = std::max(coreLow - shiftAcross, -halfWidth);
    const float hiddenHigh = std::min(coreHigh - shiftAcross, halfWidth);
    if (hiddenFrom >= hiddenTo || hiddenLow >= hiddenHigh) return {};

    std::vector<BgLayer::Strip> pieces{road.piece(0, hiddenFrom, halfWidth, -halfWidth)};
    if (hiddenHigh < halfWidth) pieces.push_back(road.piece(hiddenFrom, hiddenTo, halfWidth, hiddenHigh));
    if (hiddenLow > -halfWidth) pieces.push_back(road.piece(hiddenFrom, hiddenTo, hiddenLow, -halfWidth));
    pieces.push_back(road.piece(hiddenTo, length, halfWidth, -halfWidth));
    return pieces;
}

void addPair(BgLayer::Strip& strip, const BgLayer::Strip& road, std::size_t pair) {
    for (const std::size_t vertex : {2 * pair, 2 * pair + 1}) {
        strip.positions.push_back(road.positions[vertex]);
        strip.texCoords.push_back(road.texCoords[vertex]);
    }
}

}  // namespace

// The road is drawn over all of its shadow, so a part of the shadow under the road's opaque middle never
// shows. Only rectangles are cut, since there the parts are plain to find; on curves the shadow stays
// whole.
std::vector<BgLayer::Strip> BgLayer::shadowOf(const Strip& road, Vec2 offset, float coreLow, float coreHigh) {
    std::vector<Strip> pieces(1);
    const std::size_t pairs = road.positions.size() / 2;
    for (std::size_t pair = 0; pair + 1 < pairs; ++pair) {
        const std::optional<RoadRectangle> rectangle = RoadRectangle::at(road, pair);
        std::vector<Strip> cut;
        if (rectangle) cut = shadowAround(*rectangle, offset, coreLow, coreHigh);
        if (cut.empty()) {
            if (pieces.back().positions.empty()) addPair(pieces.back(), road, pair);
            addPair(pieces.back(), road, pair + 1);
            continue;
        }
        std::move(cut.begin(), cut.end(), std::back_inserter(pieces));
        pieces.emplace_back();
    }
    for (Strip& piece : pieces) {
        for (Vec2& position : piece.positions) position += offset;
    }
    std::erase_if(pieces, [](const Strip& piece) { return piece.positions.empty(); });
    return pieces;
}

std::vector<Polyline> BgLayer::coveredBy(const Strip& road, float coreLow, float coreHigh) {
    std::vector<Polyline> covered;
    const std::size_t pairs = road.positions.size() / 2;
    for (std::size_t pair = 0; pair + 1 < pairs; ++pair) {
        const std::optional<RoadRectangle> rectangle = RoadRectangle::at(road, pair);
        if (!rectangle) continue;
        // Inside the road a rectangle meets its neighbours' road; only the road's own ends keep a margin.
        const float from = pair == 0 ? kEndMargin : 0;
        const float to = rectangle->length() - (pair + 2 == pairs ? kEndMargin : 0);
        const float low = std::max(coreLow, -rectangle->halfWidth());
        const float high = std::min(coreHigh, rectangle->halfWidth());
        if (from >= to || low >= high) continue;
        const Strip quad = rectangle->piece(from, to, high, low);
        // A strip's quad runs 0, 1, 3, 2 around its edge.
        covered.push_back({quad.positions[0], quad.positions[1], quad.positions[3], quad.positions[2]});
    }
    return covered;
}
