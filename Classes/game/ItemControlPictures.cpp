/*
 * Draws what items show: the shimmer and icon on a carrying ball, and the particles and caption of
 * a timed item. An icon starts large as a child of the scene and shrinks; ItemControl hands it to
 * its ball once it has reached scale 1. Particle nodes stay in the scene and are found again by
 * name, while captions are made afresh and remove themselves.
 */
#include "common/VisibleRect.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/Placement.h"
#include "game/ZOrder.h"
#include "shell/SpriteFactory.h"

using namespace vorla;

namespace {

constexpr const char* kOverlayPattern = "game_ball_%d.png";
constexpr const char* kOverlayName = "itemOverlay";

/// What fills the screen while a timed item works.
struct ScreenEffect {
    const char* particleFile;
    const char* nodeName;
    const char* caption;
    Vec2 source;      ///< In fractions of the screen.
    float lingering;  ///< Seconds for the last particles to die away.
};

constexpr ScreenEffect kSlowEffect{"effect_freeze.plist", "effect_freeze", "GameBattleScence_freeze_text.png",
                                   anchor::kLeft, 2};
constexpr ScreenEffect kStopEffect{"timestop.plist", "effect_timestop", "GameBattleScence_timestop_text.png",
                                   anchor::kMiddle, 0};
constexpr ScreenEffect kRollbackEffect{"rollback.plist", "effect_rollback",
                                       "GameBattleScence_rollback_text.png", anchor::kRight, 2};

void showParticles(Node& scene, const ScreenEffect& effect, float seconds) {
    auto* particles = scene.getChildByName<ParticleSystem>(effect.nodeName);
    if (!particles) {
        const Vec2 source = VisibleRect::getVisibleRect().at(effect.source);
        particles = place(scene, ParticleSystem::create(effect.particleFile), source, z::kAnnouncement);
        particles->setName(effect.nodeName);
    } else if (!particles->isActive()) {
        // A system that has stopped emitting starts over, even if its last particles are still
        // dying away; one still running just goes on.
        particles->resetSystem();
    }
    // Needed because an earlier run ends by hiding the node.
    particles->setVisible(true);
    // Drops the timer of an earlier run. If a second Slow came 3 s into the first, the old timer
    // would stop the new 4 s effect after 1 s.
    particles->stopAllActions();
    // For a fresh Slow this emits for 4 s, gives the particles 2 s to fade and then hides the
    // node.
    particles->runAction(act::sequence(act::delay(seconds),
                                       act::call([particles] { particles->stopSystem(); }),
                                       act::delay(effect.lingering), act::hide()));
}

void showCaption(Node& scene, const ScreenEffect& effect) {
    Sprite* caption = Common::SpriteFactory::GetInstance()->CreateAuto(effect.caption);
    place(scene, caption, VisibleRect::getVisibleRect().at({0.5f, 0.65f}), z::kAnnouncement)->setScale(0);
    // The steps add up to 1 s.
    caption->runAction(act::sequence(
        act::scaleTo(0.1f, 2.3f), act::scaleTo(0.2f, 1.5f), act::delay(0.4f), act::scaleTo(0.1f, 1.7f),
        act::scaleTo(0.1f, 1), act::together(act::scaleTo(0.1f, 4), act::fadeOut(0.1f)), act::removeSelf()));
}

}  // namespace

void ItemControl::item_effect(BallItemType type) {
    const auto show = [this](const ScreenEffect& effect, float seconds) {
        showParticles(m_Scene, effect, seconds);
        showCaption(m_Scene, effect);
    };
    if (type == BallItemType::Slow) show(kSlowEffect, m_SlowTime);
    if (type == BallItemType::Stop) show(kStopEffect, m_StopTime);
    if (type == BallItemType::Rollback) show(kRollbackEffect, m_RollbackTime);
}

void ItemControl::showOverlay(BallSprite& ball) {
    // Lets the method be called again after a change of colour without stacking a second overlay.
    ball.removeChildByName(kOverlayName);
    const int first = BallColor::lookOf(ball.getIndexColor()).firstOverlayFrame;
    Sprite* overlay = placeSprite(ball, format(kOverlayPattern, first), ball.getContentSize().center(), 1);
    overlay->setName(kOverlayName);
    overlay->runAction(act::forever(VisibleRect::createAnimate(kOverlayPattern, first, first + 2, 0.08f)));
}

Node* ItemControl::addItemEffectToBall(BallSprite* ball, BallItemType type) {
    // Tested before anything is drawn, so a type without a word leaves the ball untouched.
    if (itemWord(type).empty()) return nullptr;
    showOverlay(*ball);

    Sprite* icon = Common::SpriteFactory::GetInstance()->CreateAuto(itemIconName(type));
    place(m_Scene, icon, ball->getPosition(), z::kItemIcon);
    icon->setRotation(ball->getRotation());
    icon->setScale(4);
    auto blink = act::sequence(act::fadeOut(1), act::delay(0.2f), act::fadeIn(1), act::delay(0.2f));
    // The scale must end at exactly 1, which followBall waits for. The blink starts only after
    // that, and one round of it takes 2.4 s.
    icon->runAction(act::sequence(act::scaleTo(0.72f, 1), act::forever(std::move(blink))));
    return icon;
}

void ItemControl::changeBallItemPicture(BallSprite* ball, BallItemType type) {
    if (type == BallItemType::Transform) ball->setSpriteFrame("effect_tongse_ball.png");
    if (type == BallItemType::Bomb) ball->setSpriteFrame("effect_zhadan_ball.png");
}
