/*
 * Finds what the cannon points at, draws the aim line and sight of a loaded special shot, and
 * carries that shot out. `getCurrentAimAtBall` is the shared query: `updateDirectionLine` uses it
 * to place the nodes, and `fireSpecialShot` asks it again with the fire angle. `FireType` is the
 * loaded shot and `m_AimType` the one the nodes stand for; when they differ, the nodes are built
 * anew. `unloadSpecialShot` puts both back to normal.
 */
#include <algorithm>

#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "engine/scene/Actions.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/BallPath.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/Placement.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr float kAimRange = 1000;
constexpr float kRayStep = 2;
/// The aim line ends this far outside a ball.
constexpr float kRayMargin = 5;
constexpr float kRoadBlockFace = 32;
constexpr int kTransformReach = 2;

// Compares the angle between the ray and the ball's centre with half the angle that the ball fills
// as seen from the origin. A radius of 20 at a distance of 40 gives asin(0.5), or 30 degrees to
// either side. The cap at 1 keeps `asin` defined when the origin lies inside the ball.
bool isInLineOfFire(Vec2 toBall, float angle, float radius) {
    // `remainder` brings the difference into half a turn either way: 350 degrees against 10 counts
    // as -20, not 340.
    const float offAxis = std::remainder(angle - toBall.angle(), 2 * kPi);
    return std::abs(offAxis) <= std::asin(std::min(radius / toBall.length(), 1.0f));
}

/// The first step of a ray that is within reach of a ball; at the latest the one level with it.
Vec2 marchTo(Vec2 ball, float reach, Vec2 origin, Vec2 direction) {
    // With a ball 100 straight ahead and a reach of 25, the march goes 2, 4, 6 and so on, and
    // stops at 76, the first step closer than 25.
    float length = kRayStep;
    while (length < origin.distance(ball) && ball.distance(origin + direction * length) >= reach)
        length += kRayStep;
    return origin + direction * length;
}

// `updateDirectionLine` returns early on a normal shot, which would otherwise come out here as
// Transform.
BallItemType itemOf(PaotaiFireType type) {
    if (type == PaotaiFireType::Sniper) return BallItemType::Sniper;
    return type == PaotaiFireType::SameColor ? BallItemType::SameColor : BallItemType::Transform;
}

ActionPtr pulse(float seconds, std::uint8_t low, std::uint8_t high) {
    return act::forever(act::sequence(act::fadeTo(seconds, low), act::fadeTo(seconds, high)));
}

}  // namespace

// Picks the nearest ball whose circle the ray crosses, then ends the line just short of it.
// Thrusters and balls under a bridge cover do not stop the line. Without a target the line runs to
// its full range of 1000.
BallSprite* GameScene::getCurrentAimAtBall(Vec2 origin, float angle, Vec2& aim) const {
    const float radius = m_BallSize / 2;
    BallSprite* aimed = nullptr;
    float nearest = kAimRange;
    for (const BallList& chain : m_LineBalls) {
        for (BallSprite* ball : chain) {
            const Vec2 toBall = ball->getPosition() - origin;
            // `nearest` starts at the full range, so one comparison drops both the balls out of
            // range and those behind a nearer candidate.
            if (ball->m_IsThruster || toBall.length() >= nearest) continue;
            if (!isInLineOfFire(toBall, angle, radius) || isUnderBridge(*ball)) continue;
            aimed = ball;
            nearest = toBall.length();
        }
    }
    const Vec2 direction = Vec2::fromAngle(angle);
    aim = aimed ? marchTo(aimed->getPosition(), radius + kRayMargin, origin, direction)
                : origin + direction * kAimRange;
    if (!hasRoadBlock()) return aimed;

    // The line is tested against the side of the block that faces the cannon: 32 to the right of a
    // block on the left, 32 to the left of one on the right.
    const Vec2 face{m_RoadBlock[0].x <= origin.x ? kRoadBlockFace : -kRoadBlockFace, 0};
    const auto blocked = segmentCrossing(origin, aim, m_RoadBlock[0] + face, m_RoadBlock[1] + face);
    // The crossing is sought between the origin and `aim`, so a block behind the ball has no
    // effect. One in front of it ends the line there and leaves no target.
    aim = blocked.value_or(aim);
    return blocked ? nullptr : aimed;
}

// Being close to a cover is not enough: a ball that crosses the bridge is just as close, but has a
// z-order that is not below the cover's.
bool GameScene::isUnderBridge(const BallSprite& ball) const {
    return std::ranges::any_of(m_BridgeCovers, [&](const Sprite* cover) {
        return cover->getPosition().distance(ball.getPosition()) <= m_BallSize / 2 &&
               cover->getLocalZOrder() > ball.getLocalZOrder();
    });
}

void GameScene::updateDirectionLine(float /*dt*/) {
    if (FireType == PaotaiFireType::Normal) return;
    // A special shot loaded over another gets its own icon.
    if (m_AimType != FireType) showAimNodes();

    const Vec2 origin = Paotai->getPosition();
    Vec2 aim;
    const BallSprite* aimed = getCurrentAimAtBall(origin, angleOfRotation(Paotai->getRotation()), aim);

    // The line is anchored at its bottom, so it starts at the cannon and turns about it, and its
    // height alone sets how far it reaches.
    Node& line = *m_AimNodes[0];
    line.setPosition(origin);
    line.setRotation(Paotai->getRotation());
    line.setContentSize({line.getContentSize().width, origin.distance(aim)});

    Node& sight = *m_AimNodes[1];
    sight.setRotation(Paotai->getRotation());
    sight.setVisible(aimed != nullptr);
    if (!aimed) return;
    sight.setPosition(aimed->getPosition());
    sight.setLocalZOrder(aimed->getLocalZOrder() + 1);
}

void GameScene::showAimNodes() {
    // This must precede the assignment, because it resets `m_AimType` to normal. The other way
    // round, the nodes would be rebuilt on each update.
    clearAimNodes();
    m_AimType = FireType;
    const int zOrder = Paotai->getLocalZOrder() - 1;

    Sprite* line = place(*this, NineSliceSprite::createWithSpriteFrameName("effect_redline.png"), {}, zOrder);
    line->setName("directionLine");
    line->setAnchorPoint(anchor::kBottom);
    line->setBlend(Blend::Additive);
    line->runAction(pulse(0.6f, 150, 255));

    Sprite* sight = placeSprite(*this, "GameBattlescence_ball_highlight.png", {}, zOrder);
    sight->setName("sightSprite");
    sight->setOpacity(180);
    sight->runAction(pulse(0.3f, 0, 180));

    // The ring, sparkle and icon are children of the loaded ball, so they move with it.
    BallSprite& loaded = *m_GunBalls[0];
    const Vec2 center = loaded.getContentSize().center();
    Sprite* ring = placeSprite(loaded, "effect_tongse_ball.png", center);
    ring->runAction(act::forever(act::rotateBy(0.5f, 360)));
    Sprite* sparkle = place(loaded, Sprite::create(), center + Vec2{0, 3});
    sparkle->runAction(act::forever(
        act::sequence(VisibleRect::createAnimate("daojuqiu%d.png", 1, 6, 0.08f), act::delay(0.2f))));
    Sprite* icon = placeSprite(loaded, itemIconName(itemOf(FireType)), center);

    m_AimNodes = {line, sight, ring, sparkle, icon};
}

void GameScene::clearAimNodes() {
    for (Node* node : m_AimNodes) node->removeFromParent();
    m_AimNodes.clear();
    m_AimType = PaotaiFireType::Normal;
}

// Clearing the nodes alone would not do: with `FireType` still set, the next `updateDirectionLine`
// would build them again.
void GameScene::unloadSpecialShot() {
    FireType = PaotaiFireType::Normal;
    clearAimNodes();
}

void GameScene::fireSpecialShot() {
    Vec2 aim;
    const Handle<BallSprite> aimed = getCurrentAimAtBall(Paotai->getPosition(), m_FireAngle, aim);
    // Without a target the shot stays loaded and can be tried again.
    if (!aimed) return;

    if (FireType == PaotaiFireType::Sniper) {
        clearByItem(aimed->m_Line, [&](const BallSprite& ball) { return &ball == aimed.get(); });
    } else if (FireType == PaotaiFireType::SameColor) {
        // The sweep is confined to the aimed ball's own path, and spares balls of that colour
        // whose point index is below the hidden number.
        clearByItem(aimed->m_Line, [&](const BallSprite& ball) {
            return ball.getIndexColor() == aimed->getIndexColor() &&
                   ball.m_PointIndex >= m_BallPath->getHidePointNumber();
        });
    } else {
        transformAround(*aimed);
    }
    VoiceControl::shared()->playEffect("blast.mp3");
    unloadSpecialShot();
}

// Gives the aimed ball's colour to balls up to two places away on the same path. If it is at place
// 7, places 5 to 9 are covered; near an end of the chain there are fewer. Thrusters are left as
// they are.
void GameScene::transformAround(const BallSprite& aimed) {
    for (BallSprite* ball : m_LineBalls[aimed.m_Line]) {
        if (ball->m_IsThruster ||
            std::abs(ball->getIndexPosInLine() - aimed.getIndexPosInLine()) > kTransformReach)
            continue;
        ball->changeFrameName(aimed.getIndexColor());
        // A ball that carries an item has its overlay shown again over the new colour.
        if (ball->m_ItemType != BallItemType::None) ItemControl::showOverlay(*ball);
    }
    EffectControl::shared()->bianshen(aimed.getPosition(), z::kItemBurst);
}
