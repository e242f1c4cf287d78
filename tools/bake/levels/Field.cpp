/*
 * Finds a point's distance from a segment, handling zero length apart to avoid dividing by zero.
 */
#include "tools/bake/levels/Field.h"

#include <algorithm>

namespace bake {

float Segment::distance(Vec2 point) const {
    const Vec2 span = to - from;
    if (span == Vec2{}) return point.distance(from);
    return point.distance(at(std::clamp((point - from).dot(span) / span.lengthSquared(), 0.f, 1.f)));
}

}  // namespace bake
