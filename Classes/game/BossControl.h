#pragma once

#include <vector>

#include "engine/scene/ProgressTimer.h"

class GameScene;

enum class BossState {
    Absent = 0,  ///< Still entering, or gone.
    Waiting = 1,
    Moving = 2,
    Aiming = 3,  ///< The pause before it fires.
    Dying = 4,
};

struct BossBullet {
    vorla::Handle<vorla::Sprite> sprite;
    float angle = 0;  ///< Radians from the x axis.
    float speed = 0;
};

/// Runs the boss: it waits, moves to a random spot of its track, and fires at the cannon, over and over,
/// until shots have used up its hit points. A player's first boss holds its fire until it has been hit.
class BossControl {
public:
    explicit BossControl(GameScene& scene);

    /// The entry from above the screen.
    void bossStartAction();
    void update(float dt);
    void updateBossAction(float dt);
    void updateBullectFly(float dt);
    /// Shows the hit points in the row of cells, which the first call builds.
    void updateBossHp();

    void bossAttack();
    void bossBeAttacked();
    /// The retreat after the player's defeat.
    void bossExitOut();
    void bossDeadExitOut();
    void removeAllBullets();

    bool getNeverAttackBoos() const { return NeverAttackBoos; }
    void setNeverAttackBoos(bool never) { NeverAttackBoos = never; }
    float getBossHp() const { return BossHp; }
    void setBossHp(float points) { BossHp = points; }
    float getBossTotalHp() const { return BossTotalHp; }
    void setBossTotalHp(float points) { BossTotalHp = points; }
    BossState getBossState() const { return m_State; }
    void setBossState(BossState state) { m_State = state; }

private:
    vorla::Sprite& boss() const;
    bool countDown(float dt);
    void waitThenMove(float seconds, float speed);
    void chooseTarget();
    void moveToTarget(float dt);
    void updateDying(float dt);
    void buildHpRow();

    vorla::Vec2 pickMuzzle() const;
    bool hitsCannon(const BossBullet& bullet, float distance) const;

    GameScene& m_Scene;
    bool NeverAttackBoos;
    float BossTotalHp;
    float BossHp;
    BossState m_State = BossState::Absent;
    int m_BossId;
    std::vector<vorla::ProgressTimer*> m_HpCells;  ///< From left to right; the boss sprite owns them.
    std::vector<BossBullet> m_Bullets;
    float m_Timer = 0;  ///< Seconds left of the present state.
    float m_EffectTimer = 0;
    int m_EffectIndex = 0;
    float m_Speed = 0;
    vorla::Vec2 m_Target;
};
