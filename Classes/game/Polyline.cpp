#include "game/Polyline.h"

using namespace vorla;

namespace {

/// Moves towards a point, and takes the way covered off `length`. True if that used the length up.
bool approach(Vec2& position, Vec2 point, float& length) {
    const float way = position.distance(point);
    if (length <= way) {
        position += (point - position).normalized() * length;
        return true;
    }
    length -= way;
    position = point;
    return false;
}

}  // namespace

PathPlace walkForward(const Polyline& path, PathPlace from, float length) {
    const int last = lastIndexOf(path);
    for (int next = from.pointIndex + 1; next <= last; ++next) {
        if (approach(from.position, path[next], length)) return {from.position, next - 1};
    }
    return {path.back(), last};
}

PathPlace walkBackward(const Polyline& path, PathPlace from, float length) {
    for (int next = from.pointIndex; next >= 0; --next) {
        if (approach(from.position, path[next], length)) return {from.position, next};
    }
    return {path.front(), 0};
}
