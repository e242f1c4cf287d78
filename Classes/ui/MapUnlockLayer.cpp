/*
 * Builds the panel for one unlock rule and closes it from the back button or once the rule is met.
 * The id is stored before the interface is built, because the star label, the video button and the
 * press checks all look the rule up through it. Both ways of unlocking end in unlockSuccess, which
 * opens the item in the player's record and closes the panel. The star way decides at the press
 * itself, while the video way only starts the video there and learns the outcome later, from the
 * codes that reach receiveMsg.
 */
#include "ui/MapUnlockLayer.h"

#include <functional>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "data/Data_PlayerInfo.h"
#include "data/Level.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "platform/RewardVideoAD.h"
#include "shell/SpriteFactory.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/KepLabel.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/MapHeader.h"
#include "ui/MsgDispatch.h"
#include "ui/ScreenParts.h"
#include "ui/UIMapScene.h"

using namespace vorla;
using ui::TouchEventType;

namespace {

// The label's resting scale. The offset in addStarsNeeded and the end of the pulse in
// starUnlockCallback both depend on it, so the label would jump if they used different values.
constexpr float kLabelScale = 0.5f;

/// Sounds and reports a finished press; false for the other touch events.
bool acceptPress(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return false;
    playClickSound();
    ReportButtonClick(sender);
    return true;
}

}  // namespace

bool MapUnlockLayer::init(int unlockId) {
    if (!Layer::init()) return false;
    setName("MapUnlockLayer");
    m_UnlockId = unlockId;
    swallowTouches();
    initUI();
    return true;
}

void MapUnlockLayer::initUI() {
    screen::addDimming(this, 125);
    mapHeader::add(this, std::bind_front(&MapUnlockLayer::backBtnCallback, this), screen::totalStars());

    Node* background = Common::SpriteFactory::GetInstance()->CreateAuto("single/Gamelevelunlock_bg.png");
    background->setName("Gamelevelunlock_bg");
    background->setPosition(VisibleRect::center());
    addChild(background);
    addStarsNeeded(background);

    const auto addButton = [&](const char* picture, const char* layoutName, auto handler) {
        ui::Button* button = screen::makeButton(picture, std::bind_front(handler, this));
        button->setPressedActionEnabled(true);
        screen::addLaidOut(background, button, layoutName);
    };
    addButton("AllButton_unlock.png", "starUnlockBtn", &MapUnlockLayer::starUnlockCallback);
    // A rule that doesn't allow the video gets no second button at all, rather than a disabled
    // one.
    if (allowsVideo())
        addButton("AllButton_watchvideo_continue.png", "specialUnlockBtn",
                  &MapUnlockLayer::specialUnlockCallback);

    // Has to follow the buttons, since this layout group gives them their places.
    CUIEdit::updateEditableUI("MapUnlockLayer", this);
    uiMoveInAnimate();
}

void MapUnlockLayer::addStarsNeeded(Node* background) {
    KepLabel* label = KepLabel::create("Gamedigit_yellow_");
    // Set before the width is read below, because the width depends on the digits shown.
    label->setNumber(rule().starsNeeded);
    label->setScale(kLabelScale);
    // Anchored in the middle so that it pulses in place, but placed by its left edge.
    label->setAnchorPoint(anchor::kMiddle);
    const Vec2 leftEdge = background->getContentSize().at({0.453f, 0.58f});
    // Half the scaled width turns the left edge into a centre. A label 80 wide at scale 0.5 covers
    // 40, so its centre goes 20 to the right of the edge.
    label->setPosition(leftEdge + Vec2{label->getContentSize().width * kLabelScale / 2, 0});
    background->addChild(label);
    m_StarsNeededLabel = label;
}

UnlockInfo MapUnlockLayer::rule() const {
    return Level::getInstance()->getUnlockInfoWithID(m_UnlockId);
}

void MapUnlockLayer::onEnter() {
    Layer::onEnter();
    MsgDispatch::getInstance()->registMsgReceive(this);
}

void MapUnlockLayer::onExit() {
    Layer::onExit();
    MsgDispatch::getInstance()->removeMsgReceive(this);
}

// The reward code only sets a flag; the unlock waits for the close code, so the panel doesn't go
// away while the video is still up. A video closed without a reward just brings the music back and
// leaves the panel open.
void MapUnlockLayer::receiveMsg(int code) {
    if (code == msg::kVideoRewarded) m_Rewarded = true;
    if (code != msg::kVideoClosed) return;
    VoiceControl::shared()->resumeMusic();
    if (m_Rewarded && allowsVideo()) unlockSuccess();
}

void MapUnlockLayer::unlockSuccess() {
    // Without a player record nothing is stored, yet the panel still closes.
    if (auto* player = Common::DataPool::get<Data_PlayerInfo>()) player->setUnlockItemOpen(m_UnlockId);
    closeLayer();
}

void MapUnlockLayer::closeLayer() {
    removeFromParent();
    if (rule().chapter == 0) {
        // Normally delivered before insertMsg returns. After a video, though, this runs inside the
        // delivery of kVideoClosed, so the code waits until that one has gone round all its
        // receivers.
        MsgDispatch::getInstance()->insertMsg(msg::kLevelUnlockClosed);
    } else if (UIMapScene* map = UIMapScene::getInstance()) {
        map->uiMoveInAnimate();
    }
}

void MapUnlockLayer::uiMoveInAnimate() {
    mapHeader::slideIn(this);
}

void MapUnlockLayer::hideUI() {
    mapHeader::hide(this);
}

void MapUnlockLayer::starUnlockCallback(Ref* sender, TouchEventType type) {
    if (!acceptPress(sender, type)) return;
    // An exact match is enough: with 30 stars needed, 30 open the item and 29 make the number
    // swell to 0.75 and shrink back within 0.2 seconds.
    if (screen::totalStars() >= rule().starsNeeded) {
        unlockSuccess();
    } else {
        m_StarsNeededLabel->runAction(
            act::sequence(act::scaleTo(0.1f, 0.75f), act::scaleTo(0.1f, kLabelScale)));
    }
}

void MapUnlockLayer::specialUnlockCallback(Ref* sender, TouchEventType type) {
    RewardVideoAD* video = RewardVideoAD::getInstance();
    // acceptPress stands first so that a finished press clicks and is reported even when no video
    // is ready.
    if (!acceptPress(sender, type) || !allowsVideo() || !video->videoReady()) return;
    video->playVideoAD();
    // The music stays paused until receiveMsg gets kVideoClosed, which resumes it with or without
    // a reward.
    VoiceControl::shared()->pauseMusic();
}

void MapUnlockLayer::backBtnCallback(Ref* sender, TouchEventType type) {
    if (acceptPress(sender, type)) closeLayer();
}
