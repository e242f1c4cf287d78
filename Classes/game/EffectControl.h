#pragma once

#include <array>
#include <string>

#include "game/GameplayModel.h"

/// The short effects of a level. Each is a sprite in the live gameplay layer that removes itself.
///
/// The only state is that of the route flash, which runs along each path before play begins.
class EffectControl {
public:
    static EffectControl* shared();

    /// A sprite, not yet in a scene, that shows the frames 1 to `frames` of a pattern and removes itself.
    static vorla::Sprite* createOneShot(const char* pattern, int frames, float secondsPerFrame);

    /// A ball's explosion.
    void boom(vorla::Vec2 position, int color);
    /// The explosion at a marker of the tally.
    void endboom(vorla::Vec2 position);
    /// The bomb's explosion.
    void enemyNormalExplode(vorla::Vec2 position, int zOrder);
    /// The transform shot's burst.
    void bianshen(vorla::Vec2 position, int zOrder);
    void warningEffect(vorla::Vec2 position);
    /// One point of the route flash.
    void shanguang(vorla::Vec2 position);
    static void clearSprite(vorla::Node* node);

    /// Prepares the route flash for the live level.
    void setShanguangPoint();
    /// One frame of the route flash; true once it has finished.
    bool handleShanguangPointEffect(float dt);

private:
    bool isFlashing(int line) const;

    std::array<Polyline, kMaxPaths> m_ShanguangPoints;
    std::array<int, kMaxPaths> m_ShanguangIndex{};
    bool m_ShanguangSound = false;  ///< It has played.
};
