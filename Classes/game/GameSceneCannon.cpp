/*
 * Fills the cannon's magazine, chooses the colours in it, and turns fire requests into shots. In
 * `m_GunBalls` index 0 is the ball at the mouth, index 1 waits visibly behind it, and the others
 * are hidden. `shootUpdate` uses up a request by firing the front ball or handing over to the
 * special shot, and after a normal shot or without a request it counts the reload down. Firing,
 * swapping and being hit each close the cannon through `startReload`.
 */
#include <algorithm>
#include <ranges>

#include "common/RandomEngine.h"
#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallControl.h"
#include "game/Chance.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr std::size_t kMagazine = 10;
constexpr std::size_t kShownBalls = 2;
constexpr float kReloadSeconds = 0.25f;
constexpr float kStunSeconds = 1;

/// In fractions of the cannon's height.
constexpr float kMouth = 0.89f;
constexpr float kChamber = 0.567f;

constexpr int kFrontZOrder = -1;
constexpr int kWaitingZOrder = -2;
constexpr int kFrontTag = 1;
constexpr int kWaitingTag = 2;

}  // namespace

Vec2 GameScene::pointInCannon(float heightFraction) const {
    return Paotai->getContentSize().at({0.5f, heightFraction});
}

// Until a list of usable colours exists, the draw is from all the level's colours, numbered from
// 1. The ball starts hidden and waiting; `initBallInGun` and `fireBall` reveal it when it reaches
// one of the first two places.
void GameScene::createBallInGun(Vec2 position) {
    const int color = m_FireColors.empty() ? randomBelow(m_Level->m_ColorCount) + 1
                                           : m_FireColors[randomBelow(m_FireColors.size())];
    BallSprite* ball = place(*Paotai, BallSprite::createWithColor(color), position, kWaitingZOrder);
    ball->setTag(kWaitingTag);
    ball->setVisible(false);
    m_GunBalls.emplace_back(ball);
}

void GameScene::initBallInGun() {
    while (m_GunBalls.size() < kMagazine) createBallInGun(pointInCannon(kChamber));
    m_GunBalls[0]->setPosition(pointInCannon(kMouth));
    m_GunBalls[0]->setTag(kFrontTag);
    m_GunBalls[0]->setLocalZOrder(kFrontZOrder);
    m_GunBalls[0]->setVisible(true);
    m_GunBalls[1]->setVisible(true);
}

// Starts from the colours still to come and adds those on the paths that the list lacks, reading
// each chain from its back. The search ends once the list is as long as the level's number of
// colours. The thrusters' colour is left out, so it never gets into the list from a chain.
void GameScene::setFireBallAvailabelColor() {
    m_FireColors = m_BallControl->getWillAppearColor();
    for (const BallList& chain : m_LineBalls) {
        for (const BallSprite* ball : chain | std::views::reverse) {
            if (std::ssize(m_FireColors) >= m_Level->m_ColorCount) return;
            const int color = ball->getIndexColor();
            if (color != kThrusterColor && std::ranges::count(m_FireColors, color) == 0)
                m_FireColors.push_back(color);
        }
    }
}

void GameScene::updateFireBallColor(float /*dt*/) {
    setFireBallAvailabelColor();
    if (m_FireColors.empty()) return;
    // The hidden balls may keep a colour that has gone, as they are checked once they reach the
    // first two places. `first` needs at least two balls here, which `initBallInGun` and
    // `fireBall` see to.
    for (BallSprite* ball : std::span(m_GunBalls).first(kShownBalls)) {
        if (std::ranges::count(m_FireColors, ball->getIndexColor()) > 0) continue;
        const int index = Common::RandomEngine::RandSmallInt(0, static_cast<int>(m_FireColors.size()));
        console::log("change_color = %d, %lu", index, m_FireColors.size());
        ball->changeFrameName(m_FireColors[index]);
    }
}

void GameScene::changePicFireBall(BallSprite* ball, float dt) {
    if (ball->m_ItemType == BallItemType::None) ball->backChangePic(dt, 1);
}

void GameScene::raiseToMouth(BallSprite* ball) {
    const Vec2 mouth = pointInCannon(kMouth);
    ball->setLocalZOrder(kFrontZOrder);
    ball->runAction(act::sequence(act::moveTo(0.175f, mouth + Vec2{0, 10}), act::moveTo(0.075f, mouth)));
}

void GameScene::playRecoil() {
    Paotai->runAction(VisibleRect::createAnimate("Battery_fire_above_", 2, 9, 1.0f / 36));
    m_CannonBase->runAction(VisibleRect::createAnimate("Battery_fire_below_", 2, 9, 1.0f / 36));
}

void GameScene::shiftBullet() {
    VoiceControl::shared()->playEffect("change.mp3");
    m_GunBalls[0]->setLocalZOrder(kWaitingZOrder);
    m_GunBalls[0]->runAction(act::moveTo(kReloadSeconds, m_GunBalls[1]->getPosition()));
    raiseToMouth(m_GunBalls[1]);
    playRecoil();
    startReload(kReloadSeconds);
    // The swap comes last because the lines above name the balls by their old places.
    std::swap(m_GunBalls[0], m_GunBalls[1]);
}

void GameScene::shootUpdate(float dt) {
    // The request is cleared as it is read, so one request gives one shot.
    if (std::exchange(m_FireRequest, false)) {
        // A special shot takes no ball from the magazine and starts no reload.
        if (FireType != PaotaiFireType::Normal) return fireSpecialShot();
        fireBall();
    }
    reload(dt);
}

void GameScene::fireBall() {
    VoiceControl::shared()->playEffect("shoot.mp3");
    BallSprite* shot = m_ShotBalls.emplace_back(m_GunBalls[0]);
    // The ball and its angle go into their two lists together, so that the same index stands for
    // the same shot.
    m_ShotAngles.push_back(m_FireAngle);
    // The ball's position is in the cannon's space. Going through world space takes the cannon's
    // rotation into account before the ball becomes a child of this layer.
    const Vec2 muzzle = convertToNodeSpace(Paotai->convertToWorldSpace(shot->getPosition()));
    shot->removeFromParent(false);
    place(*this, shot, muzzle, z::kShot)->setRotation(Paotai->getRotation());
    playRecoil();
    showShootEffect();

    m_GunBalls.erase(m_GunBalls.begin());
    raiseToMouth(m_GunBalls[0]);
    m_GunBalls[0]->setTag(kFrontTag);
    // A magazine of 10 is down to one ball after nine shots and is then filled up again. This has
    // to happen before index 1 is used below.
    if (m_GunBalls.size() < kShownBalls) {
        while (m_GunBalls.size() < kMagazine) createBallInGun(pointInCannon(kChamber));
    }
    m_GunBalls[1]->setPosition(pointInCannon(kChamber));
    m_GunBalls[1]->setVisible(true);
    m_GunBalls[1]->runAction(act::blink(kReloadSeconds, 3));
    startReload(kReloadSeconds);
}

void GameScene::startReload(float seconds) {
    m_CanFire = false;
    RecoverShootTime = seconds;
}

void GameScene::reload(float dt) {
    // While `m_WaitRushOver` is set the countdown stands still, and goes on afterwards from where
    // it was.
    if (m_CanFire || m_WaitRushOver) return;
    RecoverShootTime -= dt;
    // With 0.25 seconds to go and frames of 0.1, the time left is 0.15, then 0.05, then -0.05, so
    // the cannon is ready on the third frame.
    if (RecoverShootTime > 0) return;
    m_CanFire = true;
    RecoverShootTime = kReloadSeconds;
}

void GameScene::showShootEffect() {
    const Vec2 barrel{0, 0.39f * Paotai->getContentSize().height};
    // The factor turns the cannon's rotation from degrees into radians, and the minus gives it the
    // direction that `rotated` expects.
    const Vec2 position = Paotai->getPosition() + barrel.rotated(-Paotai->getRotation() * 3.1415f / 180);
    Sprite* flash = EffectControl::createOneShot("effect_battery_fire_%d.png", 8, 0.05f);
    place(*this, flash, position, z::kMuzzleFlash)->setBlend(Blend::Additive);
}

// Drops a pending shot and closes the cannon for a second while it spins once with its two visible
// balls faded out. The spin takes 0.95 seconds, so the balls are back just before the cannon can
// fire.
void GameScene::gunBeAttack() {
    m_FireRequest = false;
    startReload(kStunSeconds);

    // The balls are looked up when this runs, so the second call reaches whichever two are then in
    // front. Setting the rotation to 0 lets the spin start upright and replaces the full turn at
    // its end.
    const auto settle = [this](std::uint8_t ballOpacity) {
        Paotai->setRotation(0);
        for (BallSprite* ball : std::span(m_GunBalls).first(kShownBalls)) ball->setOpacity(ballOpacity);
    };
    settle(0);
    auto swell = act::sequence(act::scaleTo(0.45f, 1.2f), act::scaleTo(0.45f, 1));
    Paotai->runAction(act::sequence(act::together(act::rotateBy(0.95f, 360), std::move(swell)),
                                    act::call([settle] { settle(255); })));
}
