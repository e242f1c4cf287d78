/*
 * Moves a pool of shadow sprites under the chain balls on each update, matching them by index
 * within the chain. The pool of a path grows when its chain outnumbers it and does not shrink.
 */
#include "game/ShadowControl.h"

#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/Bridge.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr Vec2 kOffset{-6, -6};
constexpr Vec2 kOffScreen{-999, -999};

}  // namespace

ShadowControl::~ShadowControl() {
    console::log("~ShadowControl()");
}

void ShadowControl::update(float /*dt*/) {
    // Fixes the number of paths at the first update. m_LineBalls must not get shorter afterwards,
    // as the loop indexes it by this size.
    if (std::exchange(m_FirstUpdate, false)) m_Shadows.resize(m_Scene.m_LineBalls.size());
    for (std::size_t line = 0; line < m_Shadows.size(); ++line) {
        castShadows(m_Scene.m_LineBalls[line], m_Shadows[line]);
    }
}

void ShadowControl::castShadows(const BallList& balls, std::vector<Sprite*>& shadows) {
    // Parks the whole pool first, so sprites past the end of a shortened chain, or at the index of
    // a thruster, do not linger.
    for (Sprite* shadow : shadows) shadow->setPosition(kOffScreen);

    for (std::size_t index = balls.size(); index-- > 0;) {
        const BallSprite& ball = *balls[index];
        if (ball.m_IsThruster) continue;
        const Vec2 position = ball.getPosition() + kOffset;
        if (index >= shadows.size()) {
            shadows.push_back(placeSprite(m_Scene, ballAtlasName("shadow"), position, z::kShadow));
            continue;
        }
        shadows[index]->setPosition(gameState == GameState::Over ? kOffScreen : position);
        shadows[index]->setLocalZOrder(zOrderFor(ball));
    }
}

int ShadowControl::zOrderFor(const BallSprite& ball) const {
    for (const int bridge : m_Scene.m_BridgeIndex) {
        if (isNearBridge(ball.m_PointIndex, bridge)) return ball.getLocalZOrder() - 1;
    }
    return z::kShadow;
}

void ShadowControl::hideAllShadow(float duration) {
    for (const auto& shadows : m_Shadows) {
        // Nothing in this class restores the opacity, so a faded sprite stays faded when
        // castShadows moves it again.
        for (Sprite* shadow : shadows) shadow->runAction(act::fadeOut(duration));
    }
}
