/*
 * Brings up the frame of the map screen and answers its presses. `init` builds the map, then the
 * header over it, and ends by publishing the screen through `s_Live`. A press on an open chapter
 * leads to the unlock panel or the level pages, laid over the map with the header hidden, while
 * `DelayTimeToGameScene` replaces the scene with a level. The back button and the back key leave
 * by one route, `OnBackBtnClicked`.
 */
#include "ui/UIMapScene.h"

#include <functional>

#include "common/CommonHelper.h"
#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "platform/ADCall.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenScale.h"
#include "shell/SpriteFactory.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/LevelSelectLayer.h"
#include "ui/MapHeader.h"
#include "ui/MapUnlockLayer.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

Scene* UIMapScene::createScene() {
    return Scene::createWith(vorla::create<UIMapScene>());
}

bool UIMapScene::init() {
    setName("UIMapScene");
    if (!Layer::init()) return false;
    initUI();
    addKeyListener([this](KeyCode key) { onKeyReleased(key); });
    s_Live = this;
    return true;
}

bool UIMapScene::initUI() {
    // Even without its map the screen must come up, so that the player can leave it.
    initMap();
    initHUD();
    uiMoveInAnimate();
    return true;
}

bool UIMapScene::initHUD() {
    // If either record is missing, neither the bar nor the header is added.
    if (!Common::DataPool::get<Data_Stage>() || !Common::DataPool::get<Data_PlayerInfo>()) return false;
    Node* bar = Common::SpriteFactory::GetInstance()->CreateAuto("single/top_black.png");
    bar->setAnchorPoint(anchor::kTop);
    bar->setScaleX(G_LongScreeScale);
    bar->setPosition(VisibleRect::top());
    addChild(bar, kHudZOrder);

    mapHeader::add(this, std::bind_front(&UIMapScene::OnBackBtnClicked, this), screen::totalStars(),
                   kHudZOrder);
    CUIEdit::updateEditableUI("MapScene", this);
    // Works on the header as the layout file has left it, so it must follow the line above.
    mapHeader::shrinkOnNarrowScreen(this);
    return true;
}

void UIMapScene::uiMoveInAnimate() {
    mapHeader::slideIn(this);
}

void UIMapScene::hideUI() {
    mapHeader::hide(this);
}

void UIMapScene::onEnter() {
    Layer::onEnter();  // Past the base, since this screen reports no page.
    LayerOrderCtrl::getInstance()->push(this);
    ADCall::showBanner();
}

void UIMapScene::onExit() {
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
    ADCall::hideBanner();
}

void UIMapScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Back);
}

void UIMapScene::handleBackPress() {
    // `this` is no `ui::Button`, so the key plays the sound and changes the scene but skips the
    // report and the disabling.
    OnBackBtnClicked(this, TouchEventType::Ended);
}

void UIMapScene::DelayTimeToGameScene(float /*delay*/, int level) {
    // Stored before the next scene is built, so code that reads the global while building finds
    // the new level.
    scene_num = level;
    Director::getInstance()->replaceScene(GoToGameScene(scene_num));
}

void UIMapScene::OnStageBtnClicked(Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<Node*>(sender);
    // The button of a closed chapter gets a lock in place of a tag and a name, so `shakeLock` has
    // to end the press before either is read.
    if (type != TouchEventType::Ended || !button || screen::shakeLock(button)) return;
    ReportButtonClick(button);
    playClickSound();

    const Level* levels = Level::getInstance();
    const int chapter = button->getTag();
    const int unlockId = levels->getChapterUnlockID(chapter);
    if (levels->checkChapterNeedUnlock(chapter) && !screen::isUnlocked(unlockId)) {
        addChild(MapUnlockLayer::create(unlockId), screen::kOverlayZOrder);
    } else {
        using Common::CommonHelper;
        // `makeChapterButton` writes the level range into the name: "21_35" gives levels 21 to 35.
        const auto range = CommonHelper::StringSplit(button->getName(), "_");
        addChild(LevelSelectLayer::create(chapter, CommonHelper::String2Int(range.front()),
                                          CommonHelper::String2Int(range.back())),
                 screen::kOverlayZOrder);
    }
    hideUI();
}

void UIMapScene::OnBackBtnClicked(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    playClickSound();
    if (auto* button = dynamic_cast<ui::Button*>(sender)) {
        ReportButtonClick(button);
        // Keeps a second press from asking for the home scene again while this one is still up.
        button->setEnabled(false);
    }
    Director::getInstance()->replaceScene(GoToHomeScene());
}
