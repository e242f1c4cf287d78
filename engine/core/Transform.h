#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace vorla {

/// An affine map of the plane, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// The smallest rectangle around the mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                       std::min(across.y, 0.f) + std::min(up.y, 0.f)};
        const Vec2 extent = across + up - low * 2;
        return {apply(rect.origin) + low, {extent.x, extent.y}};
    }

    /// The map that applies `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// A map that flattens the plane, such as a scale of 0, has no inverse: every point is then
    /// sent far away, so that it hits nothing.
    constexpr Transform inverse() const {
        constexpr float kFarAway = -1e9f;
        const float determinant = xAxis.cross(yAxis);
        if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.applyToVector(origin);
        return result;
    }
};

}  // namespace vorla
