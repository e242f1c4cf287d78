#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

// The playing field as levels see it: points from the top left of the design area, y growing downwards.

namespace bake {

using vorla::Vec2;

/// A road's centre line from its off-screen start to its hole, in points `kPathStep` apart.
using Path = std::vector<Vec2>;

/// The game counts its windows for insertions, bridges and holes in path points, and assumes this step.
inline constexpr float kPathStep = 2.5f;

inline constexpr float kFieldWidth = 1365;
inline constexpr float kFieldHeight = 768;
inline constexpr float kHudHeight = 76;

inline constexpr float kBallSize = 50;
inline constexpr float kRoadWidth = 80;
inline constexpr float kHoleRadius = 60;
inline constexpr float kSpotRadius = 75;
inline constexpr float kBridgeLength = 125;
inline constexpr float kBridgeWidth = 110;
inline constexpr float kRailLength = 700;
inline constexpr float kBlockLength = 200;
inline constexpr float kBlockWidth = 56;

/// A straight piece of scenery: a rail, a road block, a bridge or the boss's track.
struct Segment {
    Vec2 from;
    Vec2 to;

    Vec2 at(float share) const { return from + (to - from) * share; }
    Vec2 middle() const { return at(0.5f); }
    float distance(Vec2 point) const;
};

inline constexpr Segment kBossTrack{{330, 150}, {1035, 150}};

/// How many path points make up a length of road.
constexpr size_t stepsIn(float length) {
    return static_cast<size_t>(length / kPathStep);
}

inline float lengthOf(const Path& path) {
    return static_cast<float>(path.size() - 1) * kPathStep;
}

inline bool isOnField(Vec2 point) {
    return point.x >= 0 && point.x <= kFieldWidth && point.y >= 0 && point.y <= kFieldHeight;
}

}  // namespace bake
