/*
 * Runs the life of the items, which end either by running out or, when their ball is destroyed, by
 * taking effect. giveItem keeps a record of the carrier; activeItem drops it and may queue the
 * item for the next update. A timed item is a flag paired with its seconds left. Each update first
 * works off the queue, then may hand out a new item, and last runs down the clocks.
 */
#include "game/ItemControl.h"

#include <algorithm>

#include "common/VoiceControl.h"
#include "engine/core/Console.h"
#include "game/BallPath.h"
#include "game/Chance.h"
#include "game/CurrentLevel.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr float kItemLifetime = 20;
constexpr float kSlowSeconds = 4;
constexpr float kStopSeconds = 4;
constexpr float kRollbackSeconds = 2;
constexpr float kRebornSeconds = 8;
/// In ball spacings.
constexpr float kBombReach = 3;
constexpr int kIconZOrderInBall = 5;

// A second item of the same kind resets the clock instead of adding to it: with 1 s of 4 left, it
// becomes 4, not 5.
void start(bool& on, float& secondsLeft, float seconds) {
    on = true;
    secondsLeft = seconds;
}

void runDown(bool& on, float& secondsLeft, float dt) {
    // Clamping makes the end exactly 0, which the next test relies on.
    secondsLeft = std::max(secondsLeft - dt, 0.0f);
    if (secondsLeft == 0) on = false;
}

/// The icon flies in above everything, and then settles into its ball to pass under bridges with it.
void followBall(const ItemRecord& record) {
    Node& icon = *record.icon;
    BallSprite& ball = *record.ball;
    if (icon.getParent() == &ball) return;
    icon.setPosition(ball.getPosition());
    icon.setRotation(ball.getRotation());
    // The icon starts at scale 4, so 1 means that its shrinking is over and it can change parents.
    if (icon.getScale() != 1) return;

    icon.removeFromParent(false);
    icon.setPosition(ball.getContentSize().center());
    // From here on the ball's own rotation turns the icon.
    icon.setRotation(0);
    ball.addChild(&icon, kIconZOrderInBall);
}

void takeItemOff(const ItemRecord& record) {
    record.ball->m_ItemType = BallItemType::None;
    // While it flies in, the icon is a child of the scene, so clearing the ball's children would
    // miss it.
    record.icon->removeFromParent();
    record.ball->removeAllChildren();
}

}  // namespace

ItemControl::~ItemControl() {
    console::log("~ItemControl()");
}

void ItemControl::update(float dt) {
    handleActivedItems(dt);
    addItemBallUpdate(dt);
    handleItemDisappear(dt);
}

void ItemControl::addItemBallUpdate(float dt) {
    if (m_Scene.getNewPlayerGuide()) return;
    if (m_FirstItemDelay >= 0) {
        m_FirstItemDelay -= dt;
        return;
    }
    const ArmsData& level = currentLevel();
    // Fractions are cut off: an interval of 7.9 counts as 7 s.
    const auto interval = static_cast<float>(std::trunc(level.itemInterval));
    m_SinceLastItem += dt;
    if (m_SinceLastItem <= interval) return;

    m_SinceLastItem = 0;
    const auto type = static_cast<BallItemType>(drawByWeight(level.itemWeight));
    // Drawing no item costs a whole interval; only the lack of a carrier is retried at once.
    if (type == BallItemType::None) return;
    if (BallSprite* carrier = pickCarrier()) {
        giveItem(carrier, type);
    } else {
        m_SinceLastItem = interval;  // The next frame tries again.
    }
}

BallSprite* ItemControl::pickCarrier() const {
    const BallList& chain = m_Scene.m_LineBalls[randomBelow(m_Scene.m_LineBalls.size())];
    if (chain.empty()) return nullptr;
    // The walk goes towards the front, so a start among the hidden balls can still reach a visible
    // one.
    for (BallSprite* ball = chain[randomBelow(chain.size())]; ball; ball = ball->neighbor(true)) {
        const bool visible = ball->m_PointIndex > m_Scene.m_BallPath->getHidePointNumber();
        if (visible && !ball->m_IsThruster && ball->m_ItemType == BallItemType::None) return ball;
    }
    return nullptr;
}

void ItemControl::giveItem(BallSprite* ball, BallItemType type) {
    Node* icon = addItemEffectToBall(ball, type);
    // No record is made without an icon, since followBall and takeItemOff use it unchecked.
    if (!icon) return;
    ball->m_ItemType = type;
    m_ItemBalls.push_back({ball, icon, type, kItemLifetime});
}

void ItemControl::handleItemDisappear(float dt) {
    runDown(m_SlowOn, m_SlowTime, dt);
    runDown(m_StopOn, m_StopTime, dt);
    runDown(m_RollbackOn, m_RollbackTime, dt);
    runDown(m_RebornOn, m_RebornTime, dt);

    for (ItemRecord& record : m_ItemBalls) {
        followBall(record);
        record.lifetime -= dt;
        if (record.lifetime <= 0) takeItemOff(record);
    }
    std::erase_if(m_ItemBalls, [](const ItemRecord& record) { return record.lifetime <= 0; });
}

void ItemControl::activeItem(BallSprite* ball, BallItemType type, bool activate) {
    const auto record =
        std::ranges::find_if(m_ItemBalls, [&](const ItemRecord& each) { return each.ball == ball; });
    if (record != m_ItemBalls.end()) {
        record->icon->removeFromParent();
        m_ItemBalls.erase(record);
    }
    // Position and path are copied, as the ball may be gone when the queue is worked off.
    if (activate) m_PendingItems.push_back({type, ball->getPosition(), ball->m_Line});
}

void ItemControl::handleActivedItems(float /*dt*/) {
    // A bomb may queue further items.
    while (!m_PendingItems.empty()) {
        // A copy taken before the pop, since a reference to the popped item would dangle.
        const PendingItem item = m_PendingItems.front();
        m_PendingItems.pop_front();
        activate(item);
    }
}

void ItemControl::activate(const PendingItem& item) {
    switch (item.type) {
        case BallItemType::Slow: start(m_SlowOn, m_SlowTime, kSlowSeconds); break;
        case BallItemType::Stop: start(m_StopOn, m_StopTime, kStopSeconds); break;
        case BallItemType::Rollback: start(m_RollbackOn, m_RollbackTime, kRollbackSeconds); break;
        case BallItemType::Transform: m_Scene.setFireType(PaotaiFireType::Transform); break;
        case BallItemType::Sniper: m_Scene.setFireType(PaotaiFireType::Sniper); break;
        case BallItemType::SameColor: m_Scene.setFireType(PaotaiFireType::SameColor); break;
        case BallItemType::Bomb: itemBombRemove(item.line, item.position); break;
        case BallItemType::None: break;
    }
    // Comes after the switch because the pictures last for the seconds just set there.
    item_effect(item.type);
}

void ItemControl::itemBombRemove(int line, Vec2 position) {
    EffectControl::shared()->enemyNormalExplode(position, z::kItemBurst);
    const float reach = kBombReach * m_Scene.m_BallSize;
    // The distance is straight between centres, not along the path; at a spacing of 40, balls
    // nearer than 120 are hit.
    m_Scene.clearByItem(
        line, [&](const BallSprite& ball) { return ball.getPosition().distance(position) < reach; });
    VoiceControl::shared()->playEffect("bomb.mp3");
}

void ItemControl::intoRebornEffect() {
    start(m_RebornOn, m_RebornTime, kRebornSeconds);
}

void ItemControl::clearItemGameOver() {
    m_SlowOn = m_StopOn = m_RollbackOn = false;
    m_SlowTime = m_StopTime = m_RollbackTime = 0;
    for (const ItemRecord& record : m_ItemBalls) takeItemOff(record);
    m_ItemBalls.clear();
}
