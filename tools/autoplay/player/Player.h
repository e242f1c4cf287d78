#pragma once

#include <random>

#include "player/Board.h"

enum class Skill {
    Expert,  ///< Aims well, and goes for items and combos.
    Casual,  ///< A person: a shot a second at most, slow to react, and a few degrees off.
    Idle,    ///< Fires only where the level waits for a shot.
};

/// Plays one level. It reads the board, but acts through touches alone.
class Player {
public:
    Player(const GameScene& scene, Skill skill, std::uint32_t seed)
        : m_Scene(scene), m_Board(scene), m_Skill(skill), m_Random(seed) {}

    /// Call once a frame.
    void act();

private:
    struct Shot {
        vorla::Vec2 cannon;
        float angle = 0;
        float worth = -1;
    };

    bool followTutorial() const;
    bool isBoardSettled() const;
    void decide();
    std::vector<Shot> shotsFrom(vorla::Vec2 spot) const;
    Shot bestShot(vorla::Vec2 spot, int color) const;
    void fire(Shot shot);

    const GameScene& m_Scene;
    Board m_Board;
    Skill m_Skill;
    std::mt19937 m_Random;  ///< Its own, so that the game's chances do not depend on the player's.
    std::optional<Shot> m_Intended;
    int m_Pause = 0;       ///< Frames until it acts again.
    bool m_Moved = false;  ///< It has swapped or changed spots since its last shot.
};
