#pragma once

#include <deque>
#include <vector>

#include "game/BallSprite.h"

class GameScene;

/// A chain ball that carries an item.
struct ItemRecord {
    vorla::Handle<BallSprite> ball;
    vorla::Handle<vorla::Node> icon;
    BallItemType type = BallItemType::None;
    float lifetime = 0;  ///< Seconds left.
};

/// The item of a destroyed ball, which takes effect at the next update.
struct PendingItem {
    BallItemType type = BallItemType::None;
    vorla::Vec2 position;
    int line = 0;
};

/// Puts items on chain balls, lets them expire, and carries them out when their ball is destroyed. It also
/// times the roll-back that follows a revive.
class ItemControl {
public:
    explicit ItemControl(GameScene& scene) : m_Scene(scene) {}
    ~ItemControl();

    void update(float dt);
    void handleActivedItems(float dt);
    void addItemBallUpdate(float dt);
    void handleItemDisappear(float dt);

    /// Makes a chain ball carry an item for a while.
    void giveItem(BallSprite* ball, BallItemType type);
    /// Only the pictures of that; gives the icon, or null for no item.
    vorla::Node* addItemEffectToBall(BallSprite* ball, BallItemType type);
    /// The shimmer over an item ball, in its present colour.
    static void showOverlay(BallSprite& ball);
    void changeBallItemPicture(BallSprite* ball, BallItemType type);

    /// Takes the item off a destroyed ball and, if asked to, queues it.
    void activeItem(BallSprite* ball, BallItemType type, bool activate);
    /// The particles and the caption of a timed item.
    void item_effect(BallItemType type);
    void itemBombRemove(int line, vorla::Vec2 position);
    void intoRebornEffect();
    void clearItemGameOver();

    /// Whether the fronts of the waves are being rolled back.
    bool isRollingBack() const { return m_RollbackOn || m_RebornOn; }

    bool m_SlowOn = false;
    bool m_StopOn = false;
    bool m_RollbackOn = false;
    bool m_RebornOn = false;

private:
    void activate(const PendingItem& item);
    BallSprite* pickCarrier() const;

    GameScene& m_Scene;
    float m_SlowTime = 0;
    float m_StopTime = 0;
    float m_RollbackTime = 0;
    float m_RebornTime = 0;
    float m_SinceLastItem = 0;
    float m_FirstItemDelay = 10;
    std::vector<ItemRecord> m_ItemBalls;
    std::deque<PendingItem> m_PendingItems;
};
