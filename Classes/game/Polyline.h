#pragma once

#include <vector>

#include "engine/core/Geometry.h"

using Polyline = std::vector<vorla::Vec2>;

/// A place on a path. It lies on the stretch from the point `pointIndex` to the next.
struct PathPlace {
    vorla::Vec2 position;
    int pointIndex = 0;
};

inline int lastIndexOf(const Polyline& path) {
    return static_cast<int>(path.size()) - 1;
}

/// The place a length further along the path, or its end if that comes first.
PathPlace walkForward(const Polyline& path, PathPlace from, float length);
/// The place a length back along the path, or its start if that comes first.
PathPlace walkBackward(const Polyline& path, PathPlace from, float length);

/// Walks from the point `from` to the point `to`, either way, and calls `mark` with the index reached each
/// time that another `spacing` has been covered.
template <class Mark>
void markEvery(float spacing, const Polyline& path, int from, int to, Mark mark) {
    const int step = from < to ? 1 : -1;
    float walked = 0;
    for (int index = from; index != to; index += step) {
        walked += path[index].distance(path[index + step]);
        if (walked < spacing) continue;
        mark(index + step);
        walked = 0;
    }
}

/// The rotation of a sprite whose top points that way.
inline float rotationTowards(vorla::Vec2 direction) {
    return 90 - vorla::toDegrees(direction.angle());
}

/// The way that the top of a rotated sprite points, in radians from the x axis.
inline float angleOfRotation(float degrees) {
    return vorla::toRadians(90 - degrees);
}
