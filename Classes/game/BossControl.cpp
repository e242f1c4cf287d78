/*
 * Runs the boss as a set of states that share one timer: it waits, moves to a place on its track,
 * aims, fires and waits again. `update` flies the bullets first and then advances the state. A hit
 * breaks into this round through `bossBeAttacked`, which sends the boss off at once or, when no
 * hit points are left, into its death. Whatever enters a timed state has to set `m_Timer` as well,
 * since the old value would otherwise carry over.
 */
#include "game/BossControl.h"

#include <algorithm>

#include "common/VisibleRect.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/Chance.h"
#include "game/CurrentLevel.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/PlayerRecords.h"

using namespace vorla;

namespace {

/// The level whose boss is weaker, and never hurries.
constexpr int kFirstBossLevel = 20;
// 3 hit points last for 4 hits, and 5 for 7.
constexpr float kDamagePerHit = 0.75f;
constexpr float kHurriesBelowHp = 3;
constexpr float kMoveSpeed = 400;
constexpr float kFleeSpeed = 800;
constexpr float kRiseSpeed = 100;
constexpr Vec2 kDeathFlashPlaces[] = {{0.369f, 0.463f}, {0.6f, 0.544f}, {0.5f, 0.735f}};

constexpr const char* kBossTip = "boss";
constexpr const char* kSpeechName = "talkSprite";
constexpr const char* kHpRowName = "hpPanel";

// The second move undoes the first, so repeating it does not make the boss drift.
ActionPtr shake(float seconds, Vec2 offset) {
    return act::sequence(act::moveBy(seconds, offset), act::moveBy(seconds, -offset));
}

}  // namespace

// `BossHp` is copied from `BossTotalHp`, which therefore has to stay declared before it in the
// class.
BossControl::BossControl(GameScene& scene)
    : m_Scene(scene),
      NeverAttackBoos(!isTipSeen(kBossTip)),
      BossTotalHp(scene_num == kFirstBossLevel ? 3 : 5),
      BossHp(BossTotalHp),
      m_BossId(Level::getInstance()->getBossId(scene_num)) {}

Sprite& BossControl::boss() const {
    return *m_Scene.getBossSprite();
}

void BossControl::bossStartAction() {
    m_State = BossState::Absent;
    // The place set beforehand is where the entry ends, so it is read before the boss is put above
    // the screen.
    const Vec2 post = boss().getPosition();
    boss().setVisible(true);
    boss().setPosition(VisibleRect::top() + Vec2{0, boss().getContentSize().height / 2});
    const auto arrive = [this] {
        // Hits during the entry may have used up the hit points; waiting would then cut the death
        // short.
        if (BossHp > 0) waitThenMove(2, kMoveSpeed);
    };
    boss().runAction(act::sequence(act::moveTo(2, post), act::call(arrive)));

    Sprite* speech = placeSprite(boss(), "GameBattleScence_bossDialogue_destroy.png",
                                 boss().getContentSize().at({0.71f, 0.575f}));
    speech->setAnchorPoint(anchor::kBottomLeft);
    speech->setName(kSpeechName);
}

void BossControl::update(float dt) {
    updateBullectFly(dt);
    updateBossAction(dt);
}

void BossControl::updateBossAction(float dt) {
    switch (m_State) {
        case BossState::Waiting:
            if (countDown(dt)) chooseTarget();
            break;
        case BossState::Moving: moveToTarget(dt); break;
        case BossState::Aiming:
            if (!countDown(dt)) break;
            // A boss that holds its fire still moves and aims.
            if (!NeverAttackBoos) bossAttack();
            waitThenMove(0.5f, kMoveSpeed);
            break;
        case BossState::Dying: updateDying(dt); break;
        case BossState::Absent: break;
    }
}

bool BossControl::countDown(float dt) {
    m_Timer -= dt;
    return m_Timer <= 0;
}

void BossControl::waitThenMove(float seconds, float speed) {
    m_State = BossState::Waiting;
    m_Timer = seconds;
    m_Speed = speed;
}

void BossControl::chooseTarget() {
    m_State = BossState::Moving;
    // Draws again while the target is where the boss stands, so the track must hold at least one
    // other place.
    do {
        m_Target = m_Scene.m_BossTrack[randomBelow(m_Scene.m_BossTrack.size())];
    } while (m_Target == boss().getPosition());
}

void BossControl::moveToTarget(float dt) {
    boss().removeChildByName(kSpeechName);
    const float way = m_Target.x - boss().getPositionX();
    // A way shorter than one step ends on the target, so the boss cannot swing around it: at speed
    // 400 and 0.016 seconds a step is 6.4, and a way of 5 is finished at once.
    if (way != 0 && std::abs(way) >= m_Speed * dt) {
        boss().setPositionX(boss().getPositionX() + std::copysign(m_Speed * dt, way));
        return;
    }
    boss().setPositionX(m_Target.x);
    m_State = BossState::Aiming;
    // A boss of 5 hit points hurries from the third hit on, which leaves 2.75.
    m_Timer = scene_num != kFirstBossLevel && BossHp < kHurriesBelowHp ? 2 : 3;
}

void BossControl::updateDying(float dt) {
    // The timer is not set again, so once the first second is over the boss rises in every frame.
    if (countDown(dt)) boss().setPositionY(boss().getPositionY() + kRiseSpeed * dt);

    m_EffectTimer -= dt;
    if (m_EffectTimer <= 0) {
        m_EffectTimer = 0.6f;
        const Vec2 spot =
            boss().getContentSize().at(kDeathFlashPlaces[m_EffectIndex++ % std::ssize(kDeathFlashPlaces)]);
        ParticleSystem* flash = place(boss(), ParticleSystem::create("boss1_bosshited.plist"), spot);
        flash->setAutoRemoveOnFinish(true);
        flash->setPositionType(ParticleSystem::PositionType::Grouped);
    }
    // The boss is gone only when its lower edge has passed the top of the screen.
    if (boss().getPositionY() - boss().getContentSize().height / 2 > VisibleRect::top().y) {
        boss().setVisible(false);
        m_State = BossState::Absent;
    }
}

void BossControl::buildHpRow() {
    constexpr const char* kEmptyCell = "GameBattleScence_boss1_hpblue.png";
    constexpr float kGap = 2;
    const Size cell = loadPicture(kEmptyCell, PictureSource::Frame)->getSize();

    Sprite* row = Sprite::create();
    row->setName(kHpRowName);
    // There is one gap fewer than there are cells: 5 cells have 4 gaps.
    row->setContentSize({BossTotalHp * (cell.width + kGap) - kGap, cell.height});
    for (int index = 0; index < static_cast<int>(BossTotalHp); ++index) {
        Sprite* empty = placeSprite(*row, kEmptyCell,
                                    cell.center() + Vec2{static_cast<float>(index) * (cell.width + kGap), 0});
        auto* filling =
            ProgressTimer::create(Sprite::createWithSpriteFrameName("GameBattleScence_boss1_hpred.png"));
        m_HpCells.push_back(pin(*empty, filling, anchor::kMiddle));
    }
    pin(boss(), row, {0.5f, m_BossId == 1 ? 0.85f : 0.7f});
}

void BossControl::updateBossHp() {
    if (m_HpCells.empty()) buildHpRow();
    float points = BossHp;
    // Each cell takes up to one point, starting at the right: 4.25 points fill the four right
    // cells and a quarter of the leftmost, so the row empties from the left.
    for (auto cell = m_HpCells.rbegin(); cell != m_HpCells.rend(); ++cell) {
        (*cell)->setPercentage(std::clamp(points--, 0.0f, 1.0f) * 100);
    }
}

void BossControl::bossBeAttacked() {
    if (m_State == BossState::Dying) return;
    // Only the first hit ends the guide; from then on the boss fires.
    if (std::exchange(NeverAttackBoos, false)) m_Scene.setNewPlayerGuide(false);
    boss().runAction(act::repeat(shake(0.06f, {0, 10}), 2));
    BossHp -= kDamagePerHit;
    updateBossHp();
    // With a wait of 0 the next update picks a target, and a shot being aimed is dropped.
    BossHp <= 0 ? bossDeadExitOut() : waitThenMove(0, kFleeSpeed);
}

void BossControl::bossDeadExitOut() {
    // The constructor reads this tip to decide whether a boss holds its fire.
    markTipSeen(kBossTip);
    removeAllBullets();
    boss().runAction(act::forever(shake(0.1f, {10, 0})));
    // Further hits are ignored in this state, so the death starts only once.
    m_State = BossState::Dying;
    m_Timer = 1;
}

void BossControl::bossExitOut() {
    removeAllBullets();
    if (Node* row = boss().getChildByName(kHpRowName)) row->setVisible(false);
    // Lets the fade reach the children of the boss too.
    boss().setCascadeOpacityEnabled(true);
    boss().runAction(act::fadeOut(1.5f));
    m_State = BossState::Absent;
}
