/*
 * Predicts what a shot would meet on a moving board. Once a frame, watch() lists the balls and the
 * boss that can be hit, each with its move since the last frame. From that list trace() works out
 * which target the shot touches first, then drops the hit if the way there is blocked. The list
 * holds plain pointers into the scene, so a trace must come before the scene deletes a ball that
 * the last watch() saw.
 */
#include "player/Board.h"

#include <algorithm>
#include <cmath>

#include "common/VisibleRect.h"
#include "game/BallPath.h"

using namespace vorla;

namespace {

// Design units that a shot flies in a frame; also the spacing of the samples in isBlocked().
constexpr float kShotStep = 22;
/// From the cannon's centre to where a shot starts, in cannon heights.
constexpr float kBarrel = 0.39f;
constexpr float kBossRadius = 60;
constexpr float kCoverRadius = 50;
constexpr float kRoadBlockMargin = 50;
/// Anything faster is a jump, which will not go on.
constexpr float kLongestStep = 15;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The frames until something at `offset`, moving by `step`, is within `radius` of the origin.
std::optional<float> framesToContact(Vec2 offset, Vec2 step, float radius) {
    // Solves |offset + step * t| = radius for the earlier t. With offset (100, 0), step (-20, 0)
    // and radius 40, approach is 2000, clearance 8400 and the root 800, so t = (2000 - 800) / 400
    // = 3. An approach of 0 or less means moving apart or standing still, and leaving then also
    // keeps the division from a zero step.
    const float approach = -dot(offset, step);
    const float clearance = offset.lengthSquared() - radius * radius;
    if (clearance <= 0) return 0.0f;
    const float discriminant = approach * approach - step.lengthSquared() * clearance;
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    return (approach - std::sqrt(discriminant)) / step.lengthSquared();
}

Vec2 headingOf(const BallSprite& ball, const Polyline& path) {
    const int last = static_cast<int>(path.size()) - 1;
    // Spans up to four path points to smooth the direction, and is cut short at either end of the
    // path.
    return path[std::min(ball.m_PointIndex + 2, last)] - path[std::max(ball.m_PointIndex - 2, 0)];
}

}  // namespace

void Board::watch() {
    // Starting from an empty map forgets whatever is gone or covered now. A ball that comes back
    // into view therefore counts as still for one frame.
    const auto before = std::exchange(m_LastSeen, {});
    m_Targets.clear();
    const auto see = [&](const Node& node, const BallSprite* ball) {
        const Vec2 position = m_LastSeen[&node] = node.getPosition();
        const auto seen = before.find(&node);
        const bool glides = seen != before.end() && position.distance(seen->second) < kLongestStep;
        m_Targets.push_back({ball, position, glides ? position - seen->second : Vec2{}});
    };
    for (const BallList& chain : m_Scene.m_LineBalls) {
        for (const BallSprite* ball : chain) {
            if (canBeHit(*ball)) see(*ball, ball);
        }
    }
    if (const Sprite* boss = m_Scene.getBossSprite()) see(*boss, nullptr);
}

bool Board::canBeHit(const BallSprite& ball) const {
    if (ball.m_IsThruster || ball.m_PointIndex < m_Scene.m_BallPath->getHidePointNumber()) return false;
    // A cover hides a ball only when it is drawn at the same height or above, so balls on top of a
    // bridge stay targets.
    return std::ranges::none_of(m_Scene.m_BridgeCovers, [&](const Sprite* cover) {
        return cover->getLocalZOrder() >= ball.getLocalZOrder() &&
               cover->getPosition().distance(ball.getPosition()) < kCoverRadius;
    });
}

bool Board::isBlocked(Vec2 from, Vec2 to) const {
    if (!VisibleRect::getVisibleRect().contains(to)) return true;
    if (!m_Scene.hasRoadBlock()) return false;
    const auto [low, high] = m_Scene.m_RoadBlock;
    // The block is widened by 50 to each side of its low end and by 25 above and below: from (300,
    // 200) to (300, 400) it covers x 250 to 350 and y 175 to 425.
    const Rect block{low - Vec2{kRoadBlockMargin, kRoadBlockMargin / 2},
                     {2 * kRoadBlockMargin, high.y - low.y + kRoadBlockMargin}};
    const float length = from.distance(to);
    for (float way = 0; way < length; way += kShotStep) {
        if (block.contains(from + (to - from) * (way / length))) return true;
    }
    return false;
}

// `direction` must have length 1, or the shot's speed and muzzle come out wrong.
std::optional<Board::Hit> Board::trace(Vec2 cannon, Vec2 direction) const {
    const Vec2 muzzle = cannon + direction * (kBarrel * m_Scene.getPaotai()->getContentSize().height);
    const Vec2 step = direction * kShotStep;
    const Target* first = nullptr;
    float frames = 0;
    for (const Target& target : m_Targets) {
        // Taking the shot's step from the target's makes the shot stand still, so one moving point
        // is left to solve for.
        const auto contact = framesToContact(target.position - muzzle, target.step - step,
                                             target.ball ? m_Scene.m_BallSize : kBossRadius);
        if (!contact || (first && *contact >= frames)) continue;
        first = &target;
        frames = *contact;
    }

    const Vec2 end = muzzle + step * frames;
    if (!first || isBlocked(muzzle, end)) return std::nullopt;
    if (!first->ball) return Hit{};
    const Vec2 heading = headingOf(*first->ball, m_Scene.m_LinePoints[first->ball->m_Line]);
    // Compares with where the ball will be at contact, not where it is now. A positive product
    // puts the shot on the side that the path leads to.
    return Hit{first->ball, dot(end - (first->position + first->step * frames), heading) > 0};
}
