/*
 * Fires the boss's bullets and flies them until they hit the cannon or leave the screen.
 * `bossAttack` takes the cannon's direction once, so a bullet keeps a straight line even if the
 * cannon's position changes. `updateBullectFly` tests the way ahead before it moves a bullet. Each
 * bullet is both a node of the scene and an entry in `m_Bullets`, and the two have to be removed
 * together.
 */
#include "engine/scene/Actions.h"
#include "game/BossControl.h"
#include "game/Chance.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/HitBox.h"
#include "game/Placement.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr float kBulletSpeed = 400;
// A bullet covers about 6.7 units in a sixtieth of a second, so its way is tested in smaller
// steps.
constexpr float kProbeStep = 2;

// A box that still touches the edge counts as on screen.
bool isOffScreen(const Node& node) {
    const Rect screen = VisibleRect::getVisibleRect();
    const Rect box = node.getBoundingBox();
    return box.maxX() < screen.minX() || box.minX() > screen.maxX() || box.maxY() < screen.minY() ||
           box.minY() > screen.maxY();
}

}  // namespace

/// The first boss fires from its middle, the second from either side.
Vec2 BossControl::pickMuzzle() const {
    const float side = m_BossId == 1 ? 0 : randomBelow(100) <= 50 ? 0.323f : -0.323f;
    // The fractions are offsets from the boss's position: -0.25 is a quarter of its height below.
    return boss().getPosition() + boss().getContentSize().at({side, -0.25f});
}

void BossControl::bossAttack() {
    const Vec2 muzzle = pickMuzzle();
    Sprite* bullet = placeSprite(m_Scene, "GameBattleScence_boss1_bullet.png", muzzle, z::kBossFire);
    pin(*bullet, Sprite::create(), anchor::kMiddle)
        ->runAction(
            act::forever(VisibleRect::createAnimate("effect_boss1_bulletlight_%d.png", 1, 11, 0.025f)));
    m_Bullets.push_back({bullet, (m_Scene.getPaotai()->getPosition() - muzzle).angle(), kBulletSpeed});

    boss().runAction(act::sequence(act::moveBy(0.1f, {0, 20}), act::moveBy(0.2f, {0, -20})));
    Sprite* flash = EffectControl::createOneShot("effect_bossfire_%d.png", 10, 0.05f);
    place(m_Scene, flash, muzzle + boss().getContentSize().at({0, 0.05f}), z::kBossFire)
        ->setBlend(Blend::Additive);
}

void BossControl::updateBullectFly(float dt) {
    for (auto bullet = m_Bullets.begin(); bullet != m_Bullets.end();) {
        Sprite& sprite = *bullet->sprite;
        const float distance = bullet->speed * dt;
        // Has to come before the move, because the probes start from the old position.
        const bool hit = hitsCannon(*bullet, distance);
        sprite.setPosition(sprite.getPosition() + Vec2::fromAngle(bullet->angle) * distance);
        if (!hit && !isOffScreen(sprite)) {
            ++bullet;
            continue;
        }
        sprite.removeFromParent();
        // `erase` gives the next bullet, so the loop steps on by itself only for one that stays.
        bullet = m_Bullets.erase(bullet);
        if (hit) m_Scene.gunBeAttack();
    }
}

bool BossControl::hitsCannon(const BossBullet& bullet, float distance) const {
    const Size size = m_Scene.getPaotai()->getContentSize();
    const HitBox cannon{m_Scene.getPaotai()->getPosition(), {size.width * 0.725f, size.height * 0.6f}};
    const float radius = 0.45f * bullet.sprite->getContentSize().width;
    // A distance of 6.7 is probed at 2, 4 and 6.
    for (float way = kProbeStep; way <= distance; way += kProbeStep) {
        if (cannon.touches(bullet.sprite->getPosition() + Vec2::fromAngle(bullet.angle) * way, radius))
            return true;
    }
    return false;
}

void BossControl::removeAllBullets() {
    for (const BossBullet& bullet : m_Bullets) bullet.sprite->removeFromParent();
    m_Bullets.clear();
}
