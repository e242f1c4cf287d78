/*
 * Turns one touch into a cannon tap, a jump to another spot, or an aimed shot. The start of the
 * touch decides what was hit, a drag overrides that, and the end picks the action. A shot is not
 * fired here but left in m_FireRequest and m_FireAngle.
 */
#include <algorithm>

#include "game/GameScene.h"

using namespace vorla;

namespace {

constexpr float kDragThreshold = 5;
/// Nearer to the cannon than this, a drag gives no usable direction.
constexpr float kShortestAim = 5;

// The middle 60 percent of the box: for one 100 wide, from 20 to 80.
Rect touchZoneOf(const Node& cannon) {
    const Rect box = cannon.getBoundingBox();
    return {box.at({0.2f, 0.2f}), box.size * 0.6f};
}

}  // namespace

bool GameScene::onTouchBegan(const Touch& touch) {
    if (gameState == GameState::Over) return false;
    m_TouchDown = true;
    m_Dragging = false;
    m_TouchPos = convertToNodeSpace(touch.location);

    // Skips the base on which the cannon already stands.
    const auto spot = std::ranges::find_if(m_SpotBases, [this](const Sprite* base) {
        return base->getPosition() != Paotai->getPosition() && base->getBoundingBox().contains(m_TouchPos);
    });
    if (touchZoneOf(*Paotai).contains(m_TouchPos)) {
        m_TouchTarget = TouchTarget::Cannon;
    } else if (spot != m_SpotBases.end()) {
        m_TouchTarget = TouchTarget::Spot;
        m_SpotTarget = (*spot)->getPosition();
    } else {
        m_TouchTarget = TouchTarget::Elsewhere;
        pointCannonAt(m_TouchPos);
    }
    return true;
}

void GameScene::onTouchMoved(const Touch& touch) {
    const Vec2 position = convertToNodeSpace(touch.location);
    // The stored position follows each small move, so the threshold applies to a single step: two
    // moves of 3 do not start a drag, one of 6 does.
    if (m_TouchDown && position.distance(m_TouchPos) >= kDragThreshold) {
        m_TouchDown = false;
        m_Dragging = true;
    } else {
        m_TouchPos = position;
    }
    if (!m_Dragging) return;
    // On a rail only x matters, so a touch close to the cannon is no problem.
    if (m_CannonMode == CannonMode::Rail || position.distance(Paotai->getPosition()) >= kShortestAim) {
        pointCannonAt(position);
    }
}

void GameScene::onTouchEnded(const Touch& touch) {
    if (!m_Dragging && m_TouchTarget == TouchTarget::Cannon) {
        tapCannon();
    } else if (!m_Dragging && m_TouchTarget == TouchTarget::Spot) {
        jumpToSpot();
    } else {
        pointCannonAt(convertToNodeSpace(touch.location));
        // On a rail, a drag that began on the cannon just moves it; one begun elsewhere also
        // fires.
        if (m_CannonMode == CannonMode::Turning || m_TouchTarget == TouchTarget::Elsewhere)
            tryFireWhenTouchEnd();
    }
    m_TouchDown = m_Dragging = false;
    m_TouchTarget = TouchTarget::Elsewhere;
}

void GameScene::pointCannonAt(Vec2 position) {
    if (m_CannonMode == CannonMode::Rail) return horizontalMoveGun(position.x);
    Paotai->setRotation(rotationTowards(position - Paotai->getPosition()));
}

void GameScene::horizontalMoveGun(float x) {
    if (!m_CannonSpots.empty())
        Paotai->setPositionX(std::clamp(x, m_CannonSpots.front().x, m_CannonSpots.back().x));
}

void GameScene::tapCannon() {
    if (!m_CanFire) return;
    FireType == PaotaiFireType::Normal ? shiftBullet() : unloadSpecialShot();
}

void GameScene::jumpToSpot() {
    Paotai->setPosition(m_SpotTarget);
    dismissMoveHint();
}

void GameScene::tryFireWhenTouchEnd() {
    // The cannon has already been turned or moved by now; only the shot is withheld.
    if (!m_CanFire || gameState != GameState::Playing) return;
    m_FireRequest = true;
    m_FireAngle = angleOfRotation(Paotai->getRotation());
}
