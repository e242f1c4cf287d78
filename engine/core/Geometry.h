/*
 * Plane geometry in floats: points, sizes and rectangles as small values that do their own
 * arithmetic. Angles are in radians unless converted and, with y upwards, grow counter-clockwise.
 * Fractions tie the types together: `Size::at` scales one to a displacement, `Rect::at` adds the
 * origin, and the anchors are ready-made fractions for both.
 */
#pragma once

#include <cmath>
#include <optional>

namespace vorla {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float toDegrees(float radians) {
    return radians * 57.29578f;
}

/// A point or a displacement. y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    /// The unit vector at an angle counted counter-clockwise from the x axis.
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` points counter-clockwise from this vector, negative when clockwise,
    // and zero when they are parallel: (1, 0) with (0, 1) gives 1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    float angle() const { return std::atan2(y, x); }

    /// The zero vector stays zero.
    Vec2 normalized() const {
        const float size = length();
        // Without the test, 0 / 0 would make both coordinates NaN.
        return size > 0 ? *this / size : Vec2{};
    }

    /// Turned counter-clockwise about a pivot.
    Vec2 rotated(float radians, Vec2 pivot = {0, 0}) const {
        const Vec2 turn = fromAngle(radians);
        const Vec2 arm = *this - pivot;
        // Turns the arm and puts it back on the pivot: for (3, 1) about (1, 1) by a quarter turn,
        // the arm (2, 0) becomes (0, 2) and the result is (1, 3).
        return pivot + Vec2{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
    }
};

/// Where the segments a-b and c-d cross, if they do.
inline std::optional<Vec2> segmentCrossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float denominator = (b - a).cross(d - c);
    // Parallel segments stop here, before the division. Two that overlap on one line also count as
    // not crossing.
    if (denominator == 0) return std::nullopt;
    // How far along its segment the crossing lies, as a fraction. For (0, 0)-(4, 4) and (0, 4)-(4,
    // 0) the denominator is -32 and both numerators are -16, so both fractions are 0.5 and the
    // point is (2, 2).
    const float alongFirst = (c - a).cross(d - c) / denominator;
    const float alongSecond = (c - a).cross(b - a) / denominator;
    // Fractions of exactly 0 and 1 pass, so segments that meet at an end point do cross.
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return std::nullopt;
    return a + (b - a) * alongFirst;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
};

/// An axis-parallel rectangle; `origin` is its corner with the least coordinates.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    // For a rectangle at (10, 20) of size 100 by 50, the fraction (0.5, 1) gives (60, 70).
    constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        // A negative width or height lets no point pass, and a point on an edge shared by two
        // rectangles lies in both.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
};

/// Anchor points and normalised positions by name.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
}  // namespace anchor

}  // namespace vorla
