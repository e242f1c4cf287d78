#pragma once

#include <optional>
#include <unordered_map>

#include "game/GameScene.h"

/// What a player sees of a level: where things are heading, and what a shot would meet.
class Board {
public:
    /// Where a shot ends: beside a ball, or, without one, on the boss.
    struct Hit {
        const BallSprite* ball = nullptr;
        bool inFront = false;
    };

    explicit Board(const GameScene& scene) : m_Scene(scene) {}

    /// Call once a frame.
    void watch();
    /// Nothing for a shot that leaves the screen or breaks on the road block.
    std::optional<Hit> trace(vorla::Vec2 cannon, vorla::Vec2 direction) const;

private:
    struct Target {
        const BallSprite* ball;
        vorla::Vec2 position;
        vorla::Vec2 step;  ///< Its move in the last frame.
    };

    bool canBeHit(const BallSprite& ball) const;
    bool isBlocked(vorla::Vec2 from, vorla::Vec2 to) const;

    const GameScene& m_Scene;
    std::vector<Target> m_Targets;
    std::unordered_map<const vorla::Node*, vorla::Vec2> m_LastSeen;
};
