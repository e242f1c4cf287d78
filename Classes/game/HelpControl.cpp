/*
 * Opens tutorials at a pair in the chain or at an item on the map, behind two gates: a flag in the
 * shared instance, and the record of tips already seen. The chain tutorials find a pair, load the
 * cannon to match it and then use the same opener as the map one. That opener shows the overlay,
 * holds the chains and marks the tip seen.
 */
#include "game/HelpControl.h"

#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/PlayerRecords.h"
#include "game/UIGameLayer.h"

using namespace vorla;

namespace {

constexpr const char* kShootingTip = "game";
constexpr std::size_t kBallsSkippedAtFront = 6;
constexpr Vec2 kHoleCorners[] = {{-60, 60}, {60, 60}, {60, -60}, {-60, -60}};

/// The front ball of the first pair of one colour, or null.
BallSprite* findPair() {
    for (const BallList& chain : GameScene::shared()->m_LineBalls) {
        // With the 1 added on the left, an empty chain cannot wrap the unsigned size round.
        for (std::size_t index = kBallsSkippedAtFront; index + 1 < chain.size(); ++index) {
            if (chain[index]->getIndexColor() == chain[index + 1]->getIndexColor()) return chain[index];
        }
    }
    return nullptr;
}

void openTutorial(GuideType type, Vec2 position, const std::string& tip) {
    GameScene::shared()->m_GameLayer->ShowItemTips(type, position, kHoleCorners);
    GameScene::shared()->setNewPlayerGuide(true);
    markTipSeen(tip);
}

void openTutorialAtPair(GuideType type, const BallSprite& front, const std::string& tip) {
    GameScene::shared()->m_GunBalls[0]->changeFrameName(front.getIndexColor());
    openTutorial(type, (front.getPosition() + front.neighbor(false)->getPosition()) / 2, tip);
}

GuideType guideFor(BallItemType type) {
    return static_cast<GuideType>(static_cast<int>(type) - 1);
}

}  // namespace

HelpControl* HelpControl::shared() {
    static auto* instance = new HelpControl;
    return instance;
}

bool HelpControl::init() {
    *this = {};
    return true;
}

void HelpControl::shootBallHelp() {
    // The exchange sets the flag whatever follows, so a try that finds no pair is not repeated.
    if (std::exchange(m_ShootHelpTried, true) || isTipSeen(kShootingTip)) return;
    if (const BallSprite* pair = findPair()) openTutorialAtPair(GuideType::Shooting, *pair, kShootingTip);
}

bool HelpControl::tryItemHelp(BallItemType type) {
    const std::string tip = getItemTipsName(type);
    // The empty tip is tested first, so that a type without a word never reaches the array index.
    return !tip.empty() && !std::exchange(m_ItemHelpShown[static_cast<int>(type) - 1], true) &&
           !isTipSeen(tip);
}

void HelpControl::itemInBallLineHelp(BallItemType type) {
    BallSprite* pair = tryItemHelp(type) ? findPair() : nullptr;
    if (!pair) return;
    GameScene::shared()->m_ItemControl->giveItem(pair, type);
    openTutorialAtPair(guideFor(type), *pair, getItemTipsName(type));
}

bool HelpControl::itemInMapHelp(BallItemType type, Vec2 position) {
    if (!tryItemHelp(type)) return false;
    // On the map, the types before Transform share the Slow overlay, but the tip marked seen is
    // still that of the type itself.
    openTutorial(type >= BallItemType::Transform ? guideFor(type) : GuideType::Slow, position,
                 getItemTipsName(type));
    return true;
}
