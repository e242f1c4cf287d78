/*
 * Measures a level's traced geometry against fixed clearances and stops at the first rule that
 * does not hold. Roads come first: each path's length, entrance, course and bridges, then its
 * distance from itself and from the other path. The crossings found on a path are handed on to the
 * spacing check, because they excuse stretches that would otherwise be too close. The cannon's
 * stand and reach are measured last, on paths already known to be long enough.
 */
#include "tools/bake/levels/LayoutRules.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/levels/Bridges.h"
#include "tools/bake/levels/Reach.h"

namespace bake {
namespace {

// Taken off y wherever a top limit is tested, while bottom limits use the height as given, so one
// test covers both positions. A road of half width 40 must keep its centre line between y = 136
// and y = 728.
constexpr float kRaise = 20;
constexpr float kHalfRoad = kRoadWidth / 2;

/// On a shorter path the opening rush would run into the danger zone, and the cannon would never fire.
constexpr float kShortestPath = 2300;
constexpr float kTightestTurn = 48;
constexpr float kRoadSpacing = 92;
constexpr float kSideMargin = 70;
constexpr float kBossClearance = 170;

/// The scenery covers a triangle in a corner. Balls may roll out from under it as they enter.
constexpr float kCornerClearance = 205;
constexpr float kEntranceLength = 220;
// The least share of a unit heading that must point straight into the field; 0.7 allows about 45
// degrees to either side.
constexpr float kLeastEntrySlope = 0.7f;

constexpr size_t kMostBridges = 9;
constexpr float kLeastCrossingDegrees = 60;
constexpr float kMostBridgeBow = 12;
constexpr float kBridgeApproach = 120;  ///< This near a bridge, its two stretches may be close together.

constexpr float kLeastReach = 0.5f;

/// Points this far apart are close enough for measuring clearances.
constexpr size_t kStride = 3;

void require(const LevelDesign& level, bool holds, const char* fault, Vec2 place) {
    if (holds) return;
    level.heading.fail(std::string(fault) + " at " + std::to_string(std::lround(place.x)) + "," +
                       std::to_string(std::lround(place.y)));
}

/// Whether a disc lies below the HUD and above the bottom edge.
bool fitsHeight(Vec2 centre, float radius) {
    return centre.y - radius - kRaise >= kHudHeight && centre.y + radius <= kFieldHeight;
}

bool fitsWidthAndCorners(Vec2 point) {
    const float fromSide = std::min(point.x, kFieldWidth - point.x);
    const float fromTopOrBottom = std::min(point.y - kRaise, kFieldHeight - point.y);
    // The sum cuts each corner off along a diagonal: a point 70 from a side needs 135 to the
    // raised top or to the bottom.
    return fromSide >= kSideMargin && fromSide + fromTopOrBottom >= kCornerClearance;
}

void checkEntrance(const LevelDesign& level, const Path& path) {
    // The game extends the path backwards in a straight line, which must leave even the widest screen.
    const Vec2 heading = (path[1] - path[0]).normalized();
    const bool enters = (path[0].x < 0 && heading.x > kLeastEntrySlope) ||
                        (path[0].x > kFieldWidth && -heading.x > kLeastEntrySlope) ||
                        (path[0].y > kFieldHeight && -heading.y > kLeastEntrySlope);
    require(level, enters, "the path must enter squarely from the left, the right or below", path[0]);
}

void checkCourse(const LevelDesign& level, const Path& path) {
    for (size_t index = kStride; index + kStride < path.size(); ++index) {
        const Vec2 point = path[index];
        const Vec2 before = point - path[index - kStride];
        const Vec2 after = path[index + kStride] - point;
        // On a circle, the angle between two neighbouring chords of 7.5 points is 7.5 divided by
        // the radius, so multiplying it by 48 compares that radius with 48. The largest angle that
        // passes is 0.156, about 9 degrees.
        const float turn = std::abs(std::atan2(before.cross(after), before.dot(after)));
        require(level, turn * kTightestTurn <= kStride * kPathStep, "the road turns too tightly", point);
        require(level, point.y - kHalfRoad - kRaise >= kHudHeight, "the road runs under the HUD", point);
        require(level, level.boss == 0 || kBossTrack.distance(point) >= kBossClearance,
                "the road runs under the boss", point);
        // The first 88 path points are spared the edge and corner rules, since a path starts
        // outside the field. Turns, the HUD and the boss count there too.
        if (index < stepsIn(kEntranceLength)) continue;
        require(level, fitsHeight(point, kHalfRoad) && fitsWidthAndCorners(point),
                "the road is too near an edge or a corner", point);
    }
    // The loop has taken care of the sides: its last point lies at most 7.5 from the hole and at
    // least 70 from a side, which leaves 62.5 for a radius of 60.
    require(level, fitsHeight(path.back(), kHoleRadius), "the hole is too near an edge", path.back());
}

void checkBridges(const LevelDesign& level, const Path& path, const std::vector<Crossing>& crossings) {
    for (const Crossing& crossing : crossings) {
        const Vec2 place = path[crossing.over];
        // The game orders a cover by the balls at its index on any path, so a second chain would upset it.
        require(level, level.paths.size() == 1, "a level with two paths cannot have a bridge", place);
        require(level, crossings.size() <= kMostBridges, "there are too many bridges", place);

        const Segment deck = bridgeAt(path, crossing);
        const Vec2 below = (path[crossing.under + 1] - path[crossing.under]).normalized();
        // The cross product of two unit vectors is the sine of the angle between them. Without its
        // sign, 60 and 120 degrees count alike, so it does not matter which way either road runs.
        const float sine = std::abs((deck.to - deck.from).normalized().cross(below));
        require(level, sine >= std::sin(vorla::toRadians(kLeastCrossingDegrees)),
                "the roads cross at too flat an angle", place);
        require(level, deck.distance(place) <= kMostBridgeBow, "the road bends on the bridge", place);
        require(level, place.distance(path.back()) >= kBridgeLength + kHoleRadius,
                "the bridge is too near the hole", place);
        for (const Crossing& other : crossings) {
            require(level, &other == &crossing || place.distance(path[other.over]) >= kBridgeLength,
                    "two bridges overlap", place);
        }
    }
}

// One and the same bridge must lie near both points, within 48 path points each: the earlier point
// near its lower road, the later one near its upper road.
bool isAtBridge(const std::vector<Crossing>& crossings, size_t earlier, size_t later) {
    const auto near = [](size_t a, size_t b) {
        return std::max(a, b) - std::min(a, b) <= stepsIn(kBridgeApproach);
    };
    return std::ranges::any_of(crossings, [&](const Crossing& crossing) {
        return near(earlier, crossing.under) && near(later, crossing.over);
    });
}

/// Compares each point of `path` with all of `other`; or, if they are one path, with its earlier stretches.
void checkSpacing(const LevelDesign& level, const Path& path, const Path& other,
                  const std::vector<Crossing>& crossings) {
    // Half a turn of radius 48 takes 60 path points and ends 96 from where it began, just over the
    // 92 that stretches must keep. Points closer than that along the road belong to one bend and
    // are not compared: point 100 is held only against points below 40.
    constexpr size_t kSameStretch = stepsIn(vorla::kPi * kTightestTurn);
    const auto comparedWith = [&](size_t index) {
        return &path == &other ? index - std::min(index, kSameStretch) : other.size();
    };
    for (size_t index = 0; index < path.size(); index += kStride) {
        for (size_t near = 0; near < comparedWith(index); near += kStride) {
            // Each step along the other road comes at most 2.5 nearer, so points within the spare
            // distance need no look. At 192 apart the spare is 100, and 40 points are skipped on
            // top of the stride.
            const float spare = path[index].distance(other[near]) - kRoadSpacing;
            if (spare > 0) {
                near += stepsIn(spare);
            } else {
                require(level, isAtBridge(crossings, near, index), "two stretches are too close",
                        path[index]);
            }
        }
    }
    for (size_t near = 0; near < comparedWith(path.size() - 1); ++near) {
        require(level, path.back().distance(other[near]) >= kHoleRadius + kHalfRoad,
                "the hole touches another stretch", path.back());
    }
    require(level, &path == &other || path.back().distance(other.back()) >= 2 * kHoleRadius,
            "the holes overlap", path.back());
}

/// Checks that roads and holes leave `radius` free about a piece of scenery.
void checkRoomFor(const LevelDesign& level, const Segment& piece, float radius, const char* fault) {
    for (const Path& path : level.paths) {
        for (size_t index = 0; index < path.size(); index += kStride) {
            require(level, piece.distance(path[index]) >= radius + kHalfRoad, fault, path[index]);
        }
        require(level, piece.distance(path.back()) >= radius + kHoleRadius, fault, path.back());
    }
}

/// Checks a spot, which is a segment without length, or a rail.
void checkStand(const LevelDesign& level, const Segment& stand) {
    for (const Vec2 end : {stand.from, stand.to}) {
        require(level, fitsHeight(end, kSpotRadius) && fitsWidthAndCorners(end),
                "the cannon is too near an edge", end);
        require(level, !level.block || level.block->distance(end) >= kSpotRadius + kBlockWidth,
                "the cannon is too near the road block", end);
    }
    checkRoomFor(level, stand, kSpotRadius, "the road is too near the cannon");
}

void checkCannon(const LevelDesign& level) {
    if (level.rail) checkStand(level, *level.rail);
    for (const Vec2& spot : level.spots) {
        checkStand(level, {spot, spot});
        for (const Vec2& other : level.spots) {
            require(level, &other == &spot || spot.distance(other) >= 2 * kSpotRadius, "two spots overlap",
                    spot);
        }
    }
    if (level.block) checkRoomFor(level, *level.block, kBlockWidth / 2, "the road runs into the road block");

    const Reach reach = reachOf(level);
    if (reach.overall < kLeastReach) level.heading.fail("most of the road is out of the cannon's reach");
    if (reach.nearHole < kLeastReach) level.heading.fail("the road's end is out of the cannon's reach");
}

}  // namespace

void checkRoads(const LevelDesign& level) {
    for (const Path& path : level.paths) {
        // This must come first: the later checks read the second point and step through the path,
        // and a path that passes has at least 922 points.
        require(level, lengthOf(path) > kShortestPath, "the path is shorter than 2300, ending", path.back());
        checkEntrance(level, path);
        checkCourse(level, path);
        const std::vector<Crossing> crossings = crossingsOf(path);
        checkBridges(level, path, crossings);
        // Both orders of a pair are needed, since `checkSpacing` looks only at the hole of its
        // first path.
        for (const Path& other : level.paths) checkSpacing(level, path, other, crossings);
    }
}

void checkLayout(const LevelDesign& level) {
    checkRoads(level);
    checkCannon(level);
}

}  // namespace bake
