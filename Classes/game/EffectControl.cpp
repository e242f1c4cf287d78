/*
 * Shows short effects on the shared scene, each of which removes its own node when its action
 * ends. It also runs the flashes along the paths: `setShanguangPoint` marks evenly spaced points,
 * and `handleShanguangPointEffect`, called once a frame, lights the next ones until it returns
 * true. The marks come from the scene's paths and ball size, so both must be set before the points
 * are.
 */
#include "game/EffectControl.h"

#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallControl.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/ZOrder.h"
#include "shell/SpriteFactory.h"

using namespace vorla;

namespace {

// Balls of size 50 give a flash about every 14.3 units.
constexpr float kFlashesPerBall = 3.5f;
constexpr int kFlashesPerFrame = 2;
constexpr int kFlashesBeforeSound = 10;

void showBurst(Sprite* burst, float scale, Vec2 position, int zOrder) {
    place(*GameScene::shared(), burst, position, zOrder)->setScale(scale);
}

/// A picture that is cleared away at the end of an action.
Sprite* showBriefly(const std::string& picture, Vec2 position, int zOrder, ActionPtr action) {
    Sprite* sprite = Common::SpriteFactory::GetInstance()->CreateAuto(picture);
    sprite->runAction(
        act::sequence(std::move(action), act::call([sprite] { EffectControl::clearSprite(sprite); })));
    // The sprite is returned so that the caller can still set its blend or scale.
    return place(*GameScene::shared(), sprite, position, zOrder);
}

}  // namespace

EffectControl* EffectControl::shared() {
    static auto* instance = new EffectControl;
    return instance;
}

Sprite* EffectControl::createOneShot(const char* pattern, int frames, float secondsPerFrame) {
    // The sprite starts with picture 1, so it has something to show before the animation runs.
    Sprite* sprite = Sprite::createWithSpriteFrameName(format(pattern, 1));
    sprite->runAction(
        act::sequence(VisibleRect::createAnimate(pattern, 1, frames, secondsPerFrame), act::removeSelf()));
    return sprite;
}

void EffectControl::boom(Vec2 position, int color) {
    // A colour without a look shows no explosion.
    if (const BallColor* look = BallColor::find(color)) {
        showBurst(createOneShot(look->explosion, 10, 0.025f), 1, position, z::kExplosion);
    }
}

void EffectControl::endboom(Vec2 position) {
    showBurst(createOneShot("endboom%d.png", 13, 0.05f), 1.5f, position, z::kAnnouncement);
}

void EffectControl::enemyNormalExplode(Vec2 position, int zOrder) {
    showBurst(createOneShot("boomboomboom%d.png", 8, 0.1f), 1.5f, position, zOrder);
}

void EffectControl::bianshen(Vec2 position, int zOrder) {
    showBurst(createOneShot("bianshen%d.png", 8, 0.1f), 3, position, zOrder);
}

void EffectControl::warningEffect(Vec2 position) {
    showBriefly("GameBattleScence_reddot.png", position, z::kWarningDot, act::fadeOut(0.4f))
        ->setBlend(Blend::Additive);
}

void EffectControl::shanguang(Vec2 position) {
    auto swell = act::sequence(act::scaleTo(0.8f, 2, ease::sineOut), act::fadeOut(0.2f));
    // The scale starts at 0, from which the action swells it to 2 before the fade.
    showBriefly("bg_kaishilujing.png", position, z::kRouteFlash, std::move(swell))->setScale(0);
}

void EffectControl::clearSprite(Node* node) {
    node->setVisible(false);
    node->removeFromParent();
}

// Everything is reset first, so the flashes of a new level start at the first mark and their sound
// can play again.
void EffectControl::setShanguangPoint() {
    *this = {};
    const GameScene& scene = *GameScene::shared();
    for (int line = 0; line < scene.getLineCount(); ++line) {
        const Polyline& path = scene.m_LinePoints[line];
        markEvery(scene.m_BallSize / kFlashesPerBall, path, BallControl::kStartPointIndex, lastIndexOf(path),
                  [&](int index) { m_ShanguangPoints[line].push_back(path[index]); });
    }
}

bool EffectControl::isFlashing(int line) const {
    // Stops short of the last index, which leaves room for the two flashes of a frame: with 6
    // marks the last pair is 4 and 5. More flashes a frame would need a check of their own.
    return m_ShanguangIndex[line] < lastIndexOf(m_ShanguangPoints[line]);
}

bool EffectControl::handleShanguangPointEffect(float /*dt*/) {
    for (int line = 0; line < kMaxPaths; ++line) {
        if (!isFlashing(line)) continue;
        for (int flash = 0; flash < kFlashesPerFrame; ++flash) {
            shanguang(m_ShanguangPoints[line][m_ShanguangIndex[line]++]);
        }
    }
    // Follows the first path alone and plays once, after its fifth frame of flashes.
    if (m_ShanguangIndex[0] >= kFlashesBeforeSound && !std::exchange(m_ShanguangSound, true)) {
        VoiceControl::shared()->playEffect("ruchuang.mp3");
    }
    // Done when neither of the first two paths has a pair left to flash.
    return !isFlashing(0) && !isFlashing(1);
}
