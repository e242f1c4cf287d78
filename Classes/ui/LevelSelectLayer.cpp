/*
 * Opens a chapter's levels over the map and decides what a tap on a card does. init stores the
 * level range before initUI, whose steps read it, and then slides the header in. A card either
 * starts its level or opens an unlock panel while this layer hides; the message that the panel has
 * closed shows the layer again. Going back removes the layer and brings in the map's own header.
 */
#include "ui/LevelSelectLayer.h"

#include <functional>

#include "data/Globals.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/MapHeader.h"
#include "ui/MapUnlockLayer.h"
#include "ui/MsgDispatch.h"
#include "ui/ScreenParts.h"
#include "ui/UIMapScene.h"

using namespace vorla;
using ui::TouchEventType;

bool LevelSelectLayer::init(int chapter, int firstLevel, int lastLevel) {
    if (!Layer::init()) return false;
    setName("LevelSelectLayer");
    m_Chapter = chapter;
    m_FirstLevel = firstLevel;
    m_LastLevel = lastLevel;
    swallowTouches();
    initUI();
    uiMoveInAnimate();
    return true;
}

void LevelSelectLayer::initUI() {
    screen::addDimming(this, 125);
    // Comes before updatePage, which writes the real star total into this label in place of the 0.
    m_StarLabel = mapHeader::add(this, std::bind_front(&LevelSelectLayer::backBtnCall, this), 0);
    updatePage();
    initDotList();
    CUIEdit::updateEditableUI("LevelSelectLayer", this);
    mapHeader::shrinkOnNarrowScreen(this);
}

void LevelSelectLayer::onEnter() {
    Layer::onEnter();  // Past the base, since this layer reports no page.
    MsgDispatch::getInstance()->registMsgReceive(this);
}

// Pairs with onEnter, so messages arrive only while the layer is in a running scene.
void LevelSelectLayer::onExit() {
    Layer::onExit();
    MsgDispatch::getInstance()->removeMsgReceive(this);
}

void LevelSelectLayer::receiveMsg(int code) {
    if (code != msg::kLevelUnlockClosed) return;
    setVisible(true);
    uiMoveInAnimate();
}

void LevelSelectLayer::uiMoveInAnimate() {
    mapHeader::slideIn(this);
}

void LevelSelectLayer::hideUI() {
    mapHeader::hide(this);
}

void LevelSelectLayer::levelBtnCall(Ref* sender, TouchEventType type) {
    auto* card = dynamic_cast<Node*>(sender);
    UIMapScene* map = UIMapScene::getInstance();
    if (type != TouchEventType::Ended || !m_TakesInput || !card || !map) return;
    playClickSound();
    // updatePage stored the level number as the card's tag.
    const int level = card->getTag();
    if (screen::shakeLock(card) || level < 1 || level > kLevelCount) return;

    const Level* levels = Level::getInstance();
    const int unlockId = levels->getLevelUnlockID(level);
    // Both must hold to open the panel: the level needs an unlock, and its id is not unlocked yet.
    if (levels->checkLevelNeedUnlock(level) && !screen::isUnlocked(unlockId)) {
        // The panel is a child of the map, because a child of this layer would vanish with it on
        // the next line.
        map->addChild(MapUnlockLayer::create(unlockId), screen::kOverlayZOrder);
        setVisible(false);
    } else {
        ReportButtonClick(card);
        map->DelayTimeToGameScene(0, level);
    }
}

void LevelSelectLayer::backBtnCall(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || !m_TakesInput) return;
    ReportButtonClick(sender);
    playClickSound();
    removeFromParent();
    if (UIMapScene* map = UIMapScene::getInstance()) map->uiMoveInAnimate();
}

void LevelSelectLayer::pageViewEvent(Ref* sender, ui::PageView::EventType) {
    const auto* pages = dynamic_cast<ui::PageView*>(sender);
    if (!pages) return;
    console::log("page = %ld", pages->getCurPageIndex() + 1L);
    updateDot();
    controlPageBtn();
}

void LevelSelectLayer::leftPageBtnCall(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    ReportButtonClick(sender);
    playClickSound();
}
