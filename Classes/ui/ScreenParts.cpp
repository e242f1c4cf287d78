/*
 * Small helpers that create a node, attach it to a parent and return it where the caller has more
 * to set, along with lookups of the player's progress. Nodes are placed in one of two ways:
 * addLaidOut only marks a child for a layout group that the caller applies afterwards, while addAt
 * fixes it at fractions of the parent's size. The progress lookups fall back to "locked" and zero
 * stars when the records are absent.
 */
#include "ui/ScreenParts.h"

#include <utility>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/KepLabel.h"

using namespace vorla;

namespace screen {

namespace {
// Ties addLock to shakeLock, which finds the lock by this name alone.
constexpr char kLockName[] = "lockSprite";
}

void addLaidOut(Node* parent, Node* child, const std::string& layoutName) {
    parent->addChild(child);
    CUIEdit::markEditableNode(child, layoutName);
}

// The label is returned still without a number, which the caller sets.
KepLabel* addScoreLabel(Node* parent, const std::string& layoutName) {
    KepLabel* label = KepLabel::create(kScoreDigits);
    addLaidOut(parent, label, layoutName);
    return label;
}

void addAt(Node* parent, Node* child, Vec2 fraction) {
    child->setNormalizedPosition(fraction);
    parent->addChild(child);
}

KepLabel* addDigits(Node* parent, const std::string& prefix, const std::string& text, Vec2 fraction) {
    KepLabel* label = KepLabel::create(prefix);
    label->setString(text);
    label->setAnchorPoint(anchor::kMiddle);
    addAt(parent, label, fraction);
    return label;
}

ParticleSystem* addEmitter(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    ParticleSystem* emitter = ParticleSystem::create(file);
    emitter->setPosition(position);
    parent->addChild(emitter, zOrder);
    return emitter;
}

// The alpha runs from 0 to 255, so 125 darkens what lies behind by about half.
void addDimming(Node* parent, std::uint8_t alpha) {
    parent->addChild(LayerColor::create({0, 0, 0, alpha}));
}

ui::Button* makeButton(const std::string& frame, ui::TouchCallback handler) {
    ui::Button* button = ui::Button::create(frame);
    button->addTouchEventListener(std::move(handler));
    return button;
}

// The frame must already be known to the cache, as its size is read straight from the lookup.
Size frameSize(const std::string& frame) {
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getSize();
}

void dropIn(Node* panel, Vec2 target, float overhang) {
    // For a panel 400 high, an overhang of 0.5 starts the centre 200 above the top edge, so that
    // the panel is just out of sight; 0.6 starts it 240 above, leaving a gap of 40.
    panel->setPosition(VisibleRect::top() + Vec2{0, panel->getContentSize().height * overhang});
    // The backOut easing carries the panel slightly past the target before it settles there.
    panel->runAction(act::moveTo(kDropSeconds, target, ease::backOut));
}

void addLock(Node* button, const std::string& frame) {
    Sprite* lock = Sprite::createWithSpriteFrameName(frame);
    lock->setName(kLockName);
    lock->setCascadeOpacityEnabled(true);
    addAt(button, lock);
}

bool shakeLock(Node* button) {
    Node* lock = button->getChildByName(kLockName);
    if (!lock) return false;
    // Ends a shake still in progress, so that two never turn the lock at once. The angles are
    // absolute and the last is 0, so a shake cut short leaves no tilt behind. A full shake takes
    // 0.4 seconds.
    lock->stopAllActions();
    lock->runAction(act::sequence(act::rotateTo(0.05f, 10), act::rotateTo(0.1f, -10), act::rotateTo(0.1f, 6),
                                  act::rotateTo(0.1f, -6), act::rotateTo(0.05f, 0)));
    return true;
}

bool isUnlocked(int unlockId) {
    auto* player = Common::DataPool::get<Data_PlayerInfo>();
    return player && player->getUnlockItemOpen(unlockId);
}

int totalStars() {
    const auto* stages = Common::DataPool::get<Data_Stage>();
    return stages ? stages->GetTotalStar() : 0;
}

void playMenuMusic() {
    VoiceControl::shared()->playMusic("wav/newbg.mp3");
}

}  // namespace screen
