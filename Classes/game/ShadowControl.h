#pragma once

#include <vector>

#include "game/BallSprite.h"

class GameScene;

/// Gives every coloured chain ball a drop shadow.
///
/// Shadows are pooled by chain position, not tied to a ball, so an insertion or a match costs nothing
/// here. Spare shadows wait off screen.
class ShadowControl {
public:
    explicit ShadowControl(GameScene& scene) : m_Scene(scene) {}
    ~ShadowControl();

    void update(float dt);
    void hideAllShadow(float duration);

private:
    void castShadows(const BallList& balls, std::vector<vorla::Sprite*>& shadows);
    /// Near a bridge a shadow sits just under its ball, so both pass below the cover together.
    int zOrderFor(const BallSprite& ball) const;

    GameScene& m_Scene;
    std::vector<std::vector<vorla::Sprite*>> m_Shadows;  ///< Per path; the scene owns the sprites.
    bool m_FirstUpdate = true;
};
