#include "tools/bake/levels/Reach.h"

#include <algorithm>

namespace bake {
namespace {

constexpr float kDangerZone = 1000;
constexpr size_t kBallSteps = stepsIn(kBallSize);

/// A shot that meets one of the target's two followers first is as good as a hit.
constexpr size_t kCloseBehind = 2 * kBallSteps;

/// Whether a shot gets to point `target` of `path` while every chain has come that far.
bool isClearShot(const LevelDesign& level, const Path& path, size_t target, Vec2 cannon) {
    const Segment shot{cannon, path[target]};
    if (level.block && segmentCrossing(shot.from, shot.to, level.block->from, level.block->to)) return false;
    for (const Path& other : level.paths) {
        const size_t spared = &other == &path ? std::min(kCloseBehind, target) : 0;
        const size_t filled = std::min(target - spared, other.size());
        for (size_t index = 0; index < filled; index += kBallSteps) {
            if (shot.distance(other[index]) < kBallSize) return false;
        }
    }
    return true;
}

bool canHit(const LevelDesign& level, const Path& path, size_t target) {
    if (level.rail) {
        // A cannon on a rail only fires straight up.
        const Vec2 ball = path[target];
        const Vec2 cannon{std::clamp(ball.x, level.rail->from.x, level.rail->to.x), level.rail->from.y};
        return ball.y < cannon.y && std::abs(ball.x - cannon.x) < kBallSize &&
               isClearShot(level, path, target, cannon);
    }
    return std::ranges::any_of(level.spots,
                               [&](Vec2 spot) { return isClearShot(level, path, target, spot); });
}

float shareInReach(const LevelDesign& level, const Path& path, size_t first) {
    float places = 0;
    float hits = 0;
    for (size_t target = first; target < path.size(); target += kBallSteps) {
        if (!isOnField(path[target])) continue;
        ++places;
        if (canHit(level, path, target)) ++hits;
    }
    return places > 0 ? hits / places : 0;
}

}  // namespace

Reach reachOf(const LevelDesign& level) {
    Reach reach;
    for (const Path& path : level.paths) {
        const size_t dangerStart = path.size() - std::min(stepsIn(kDangerZone), path.size());
        reach.overall = std::min(reach.overall, shareInReach(level, path, 0));
        reach.nearHole = std::min(reach.nearHole, shareInReach(level, path, dangerStart));
    }
    return reach;
}

}  // namespace bake
