#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/bglayer/BgLayer.h"

using namespace vorla;

namespace {

constexpr float kHalfWidth = 40;
constexpr float kGap = 2.5f;

/// Points `kGap` apart from `from`, `count` of them, each turned a little further by `turn`.
Polyline walk(Vec2 from, float angle, int count, float turn = 0) {
    Polyline path{from};
    for (int point = 1; point < count; ++point) {
        angle += turn;
        path.push_back(path.back() + Vec2::fromAngle(angle) * kGap);
    }
    return path;
}

Polyline then(Polyline path, const Polyline& more) {
    path.insert(path.end(), more.begin() + 1, more.end());
    return path;
}

/// The two ends of the rung at a point, across the stretch that starts there.
std::pair<Vec2, Vec2> rungAt(const Polyline& path, int index) {
    const Vec2 across = Vec2::fromAngle((path[index + 1] - path[index]).angle() + kPi / 2) * kHalfWidth;
    return {path[index] + across, path[index] - across};
}

std::vector<int> everyPoint(int count) {
    std::vector<int> points(static_cast<std::size_t>(count));
    std::iota(points.begin(), points.end(), 0);
    return points;
}

float distanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float along = std::clamp((point - a).dot(b - a) / (b - a).lengthSquared(), 0.0f, 1.0f);
    return point.distance(a + (b - a) * along);
}

}  // namespace

// A rung that is left out must lie on the edges of the quad that takes its place, or the road would change.
TEST(RoadTest, OnlyRungsInsideStraightRunsAreLeftOut) {
    const Polyline straight = walk({0, 100}, 0, 200);
    const Polyline corner = then(walk({0, 100}, 0, 80), walk({197.5f, 100}, kPi / 2, 80));
    const Polyline back = then(walk({0, 100}, 0, 80), walk({197.5f, 100}, kPi, 80));
    const Polyline repeated =
        then(then(walk({0, 100}, 0, 40), {{97.5f, 100}, {97.5f, 100}}), walk({97.5f, 100}, 0, 40));
    const struct {
        const char* name;
        Polyline path;
        std::vector<int> kept;
    } cases[] = {
        {"straight", straight, {0, 198}},
        {"a right angle", corner, {0, 78, 79, 157}},
        {"doubling back", back, {0, 78, 79, 157}},
        {"a repeated point", repeated, {0, 38, 39, 40, 78}},
        {"an arc", walk({0, 100}, 0, 200, 0.01f), everyPoint(199)},
        {"a bend too slight to show", walk({0, 100}, 0, 200, 1e-7f), {0, 198}},
    };
    for (const auto& [name, path, kept] : cases) {
        SCOPED_TRACE(name);
        const std::vector<int> points = BgLayer::rungPoints(path, 0, kHalfWidth);
        ASSERT_EQ(points, kept);

        for (std::size_t next = 1; next < points.size(); ++next) {
            const auto [leftFrom, rightFrom] = rungAt(path, points[next - 1]);
            const auto [leftTo, rightTo] = rungAt(path, points[next]);
            for (int index = points[next - 1] + 1; index < points[next]; ++index) {
                const auto [left, right] = rungAt(path, index);
                EXPECT_LT(distanceToSegment(left, leftFrom, leftTo), 0.02f) << index;
                EXPECT_LT(distanceToSegment(right, rightFrom, rightTo), 0.02f) << index;
            }
        }
    }
}
