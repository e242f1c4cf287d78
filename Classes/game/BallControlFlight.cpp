/*
 * Moves the shots in flight and decides how a flight ends. Collision gives flyShot the distance
 * for the frame, and flyShot probes along it for a chain ball first, then for the boss; a road
 * block and the screen's edge are checked where the shot comes to rest. A shot that hits a chain
 * passes to insertBall, while the other endings discard it. m_ShotBalls and m_ShotAngles run in
 * parallel and share one index.
 */
#include <algorithm>

#include "common/VisibleRect.h"
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/BossControl.h"
#include "game/GameScene.h"
#include "game/HitBox.h"

using namespace vorla;

namespace {

constexpr float kShotSpeed = 1500;
constexpr float kShotRadius = 25;
/// A shot is tested at 2, 6, 10, ... units along its way, and ends its frame on the last of these.
constexpr int kFirstProbe = 2;
constexpr int kProbeStep = 4;
constexpr int kRoadBlockProbeStep = 2;

/// No shot enters a chain this near to a hole.
constexpr float kHoleRadius = 50;
constexpr float kCoverRadius = 70;
constexpr float kRoadBlockWidth = 40;

bool isWithin(float radius, Vec2 a, Vec2 b) {
    return (a - b).lengthSquared() <= radius * radius;
}

/// The part of a boss's picture that can be hit.
Size bossHitSize(const Sprite& boss) {
    const Size size = boss.getContentSize();
    switch (boss.getTag()) {
        case 1: return {size.width * 0.35f, size.height * 0.531f};
        case 2: return {size.width * 0.859f, size.height * 0.5f};
        default: return {};
    }
}

}  // namespace

void BallControl::Collision(float dt) {
    const int reach = static_cast<int>(dt * kShotSpeed);
    // A shot that ends is erased and the next one slides into its index, so the index advances
    // only past a shot still flying.
    for (int index = 0; index < std::ssize(m_Scene.m_ShotBalls);) {
        if (flyShot(index, reach, dt)) ++index;
    }
}

/// True if the shot is still flying afterwards.
bool BallControl::flyShot(int shotIndex, int reach, float dt) {
    BallSprite* shot = m_Scene.m_ShotBalls[shotIndex];
    const Vec2 start = shot->getPosition();
    const Vec2 direction = Vec2::fromAngle(m_Scene.m_ShotAngles[shotIndex]);
    const auto advance = [&](int units) {
        shot->setPosition(start + direction * static_cast<float>(units));
        return shot->getPosition();
    };

    if (reach < kFirstProbe) advance(reach);
    // With a reach of 25 the probes fall at 2, 6, 10, 14, 18 and 22. They move the sprite itself,
    // because insertBeforeSprite and insertBall read the position from it.
    for (int units = kFirstProbe; units <= reach; units += kProbeStep) {
        const Vec2 point = advance(units);
        if (int index = 0, line = 0; checkCollisionWithBall(point, index, line)) {
            insertBall(shotIndex, index, insertBeforeSprite(shot, index, line), line, dt);
            return false;
        }
        if (checkCollisionWithBoss(point)) {
            discardShot(shotIndex);
            m_Scene.m_BossControl->bossBeAttacked();
            return false;
        }
    }

    if (hitsRoadBlock(shot->getPosition())) {
        // Walks the frame's way again from its start in finer steps, so that the shot stops at the
        // first probe that touches the block instead of deep inside it.
        for (int units = kFirstProbe; units <= reach; units += kRoadBlockProbeStep) {
            if (hitsRoadBlock(advance(units))) break;
        }
        shot->deathOnWall();
    } else if (VisibleRect::getVisibleRect().contains(shot->getPosition())) {
        return true;
    }
    discardShot(shotIndex);
    return false;
}

bool BallControl::checkCollisionWithBall(Vec2 point, int& index, int& line) const {
    // Near the end of one path a hit is refused for the chains of the other lines too.
    for (const Polyline& path : m_Scene.m_LinePoints) {
        if (isWithin(kHoleRadius, point, path.back())) return false;
    }
    const int firstVisible = m_Scene.m_BallPath->getHidePointNumber();
    for (const BallList& chain : m_Scene.m_LineBalls) {
        for (const BallSprite* ball : chain) {
            if (!isWithin(m_Scene.m_BallSize, point, ball->getPosition())) continue;
            if (ball->m_PointIndex < firstVisible || ball->m_IsThruster || isCoveredAt(point, *ball))
                continue;
            index = ball->getIndexPosInLine();
            line = ball->m_Line;
            return true;
        }
    }
    return false;
}

bool BallControl::isCoveredAt(Vec2 point, const BallSprite& ball) const {
    if (m_Scene.m_BridgeCovers.empty()) return false;
    const auto distanceTo = [&](const Sprite* cover) { return cover->getPosition().distance(point); };
    // The cover nearest to the point of impact decides, and it shields balls at its own z order or
    // below.
    const Sprite* nearest = std::ranges::min(m_Scene.m_BridgeCovers, {}, distanceTo);
    return distanceTo(nearest) < kCoverRadius && nearest->getLocalZOrder() >= ball.getLocalZOrder();
}

bool BallControl::checkCollisionWithBoss(Vec2 point) const {
    const Sprite* boss = m_Scene.getBossSprite();
    return boss && HitBox{boss->getPosition(), bossHitSize(*boss)}.touches(point, kShotRadius);
}

bool BallControl::hitsRoadBlock(Vec2 point) const {
    if (!m_Scene.hasRoadBlock()) return false;
    // With low at (300, 100) and high at (300, 260), the box is centred on (300, 180) and measures
    // 40 by 160.
    const auto [low, high] = m_Scene.m_RoadBlock;
    return HitBox{{low.x, (low.y + high.y) / 2}, {kRoadBlockWidth, high.y - low.y}}.touches(point,
                                                                                            kShotRadius);
}

void BallControl::endFlight(int shotIndex) {
    // Both lists lose the same index, or later shots would fly at another shot's angle. The sprite
    // stays in the scene, since insertBall still needs it.
    m_Scene.m_ShotBalls.erase(m_Scene.m_ShotBalls.begin() + shotIndex);
    m_Scene.m_ShotAngles.erase(m_Scene.m_ShotAngles.begin() + shotIndex);
}

void BallControl::discardShot(int shotIndex) {
    m_Scene.m_ShotBalls[shotIndex]->removeFromParent();
    endFlight(shotIndex);
}
