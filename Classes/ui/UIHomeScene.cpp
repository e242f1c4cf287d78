/*
 * Builds the title screen from a background with logo, fires and menu, and turns finished presses
 * into scene changes, dialogs or calls to the platform. `init` stops before anything is drawn if
 * the player's or the option records cannot be had. The menu and promotion buttons share
 * `acceptPress` as their gate; the two that open dialogs go on through `openDialog`, and the
 * result callbacks decide whether the dialog goes away. The screen sits on the key stack from
 * `onEnter` to `onExit`, and the back key is sent through that stack.
 */
#include "ui/UIHomeScene.h"

#include <functional>
#include <utility>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"
#include "platform/SystemFeature.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SceneFlow.h"
#include "shell/SpriteFactory.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"
#include "ui/UIDialogGameOption.h"
#include "ui/UIDialogHelp.h"

using namespace vorla;
using ui::TouchEventType;

namespace {

constexpr char kClosePicture[] = "AllButton_close.png";

/// A point of the background, by its distance from the middle and from the bottom.
Vec2 fromMiddle(const Node* background, Vec2 offset) {
    // With a background 1000 wide, the offset {-279, 280} gives the point (221, 280).
    return background->getContentSize().at(anchor::kBottom) + offset;
}

void addLogoAndFires(Node* background) {
    Node* logo = ui::ImageView::create("HomeScreen_logo_title.png");
    logo->setPosition(fromMiddle(background, {0, 493}));
    background->addChild(logo);

    const auto addEffect = [background](const char* file, Vec2 offset, int zOrder) {
        screen::addEmitter(background, file, fromMiddle(background, offset), zOrder)
            ->setContentSize({100, 100});
    };
    addEffect("homepage_sparks.plist", {0, 305}, 1);
    addEffect("homepage_fire2.plist", {-279, 280}, 2);
    addEffect("homepage_fire2.plist", {265, 280}, 2);
}

/// The sparkles of the start button, each restarted after its own pause.
struct Sparkle {
    const char* file;
    const char* name;
    float height;  ///< A fraction of the button's.
    // Seconds from one restart to the next. The third sparkle is slower, so it drifts out of step
    // with the other two.
    float period;
};
constexpr Sparkle kStartSparkles[] = {{"homepage_start1.plist", "start_emitter_1", 0.64f, 1.2f},
                                      {"homepage_start2.plist", "start_emitter_2", 0.6f, 1.2f},
                                      {"homepage_start3.plist", "start_emitter_3", 0.6f, 1.7f}};

void addStartSparkle(Node* button, const Sparkle& sparkle) {
    ParticleSystem* emitter = ParticleSystem::create(sparkle.file);
    emitter->setName(sparkle.name);
    screen::addAt(button, emitter, {0.5f, sparkle.height});
    // The restart comes before the pause, so the first burst does not wait. The emitter runs the
    // action itself, so the captured pointer is not used after the emitter is gone.
    emitter->runAction(act::forever(
        act::sequence(act::call([emitter] { emitter->resetSystem(); }), act::delay(sparkle.period))));
}

/// Reports and sounds a finished press; false for the other touch events.
bool acceptPress(Ref* sender, TouchEventType type) {
    // One press sends several events; letting just `Ended` through makes it count once.
    if (type != TouchEventType::Ended) return false;
    ReportButtonClick(sender);
    playClickSound();
    return true;
}

void removeOnClose(Node* dialog, WidgetDialog::DialogResult result) {
    // Any other result leaves the dialog where it is.
    if (result != WidgetDialog::DialogResult::Close) return;
    ReportButtonClick(dialog);
    dialog->removeFromParent();
}

}  // namespace

Scene* UIHomeScene::createScene() {
    Scene* scene = Scene::createWith(vorla::create<UIHomeScene>());
    // Has to happen before the scene is shown: `onEnter` then pushes the new screen onto the
    // emptied stack, whereas a later `clear` would drop the screen and its back key with it.
    LayerOrderCtrl::getInstance()->clear();
    return scene;
}

bool UIHomeScene::init() {
    setName("UIHomeScene");
    // The checks run left to right and stop at the first failure, so `initUI` is not tried without
    // the player's records, and a failed screen gets neither key listener nor music.
    if (!Layer::init() || !Common::DataPool::get<Data_PlayerInfo>() || !initUI()) return false;
    addKeyListener([this](KeyCode key) { onKeyReleased(key); });
    screen::playMenuMusic();
    return true;
}

bool UIHomeScene::initUI() {
    if (!Common::DataPool::get<Data_Option>()) return false;
    Node* background = ui::ImageView::create(Common::SpriteFactory::GenResName("single/HomeScreen_bg.jpg"),
                                             PictureSource::File);
    background->setName("HomeScreen_bg");
    screen::addAt(this, background);
    addLogoAndFires(background);
    addMenu(background);
    if (ADCall::getDevAdSwitch() != 0) addPromotionButton();
    addEdgeEffects();
    // Nothing here is placed from the layout file; applying the empty group still brings the layout
    // editor to this screen in a build that has it.
    CUIEdit::updateEditableUI("UIHomeScene", this);
    return true;
}

void UIHomeScene::addMenu(Node* background) {
    // `handler` is a pointer to a member function; binding it to `this` leaves a callable that
    // takes the sender and the touch event. The button is returned so that the sparkles can be
    // hung on the start button.
    const auto addButton = [&](const char* name, const char* picture, Vec2 offset, auto handler) {
        Node* button = screen::makeButton(picture, std::bind_front(handler, this));
        button->setName(name);
        button->setPosition(fromMiddle(background, offset));
        background->addChild(button, 2);
        return button;
    };
    Node* start =
        addButton("btn_T_play", "HomeScreen_start_btn.png", {0, 119}, &UIHomeScene::gameStartCallback);
    for (const Sparkle& sparkle : kStartSparkles) addStartSparkle(start, sparkle);
    addButton("btn_T_option", "HomeScreen_option_btn.png", {-294, 129}, &UIHomeScene::optinCallback);
    addButton("btn_T_help", "HomeScreen_help_btn.png", {275, 129}, &UIHomeScene::helpCallback);
}

void UIHomeScene::addPromotionButton() {
    Node* button = screen::makeButton("AllButton_promotionIcon2.png",
                                      std::bind_front(&UIHomeScene::moreGameCallback, this));
    button->setName("moveGameBtn");
    // One whole button size in from the corner: a button of 100 by 80 is placed 100 to the right
    // and 80 up, which leaves room for the pulse to 1.2 times its size.
    button->setPosition(VisibleRect::leftBottom() + button->getContentSize().at({1, 1}));
    addChild(button, 3);
    button->runAction(act::forever(
        act::sequence(act::scaleTo(0.6f, 1.2f, ease::sineIn), act::scaleTo(0.6f, 1, ease::sineOut))));
}

void UIHomeScene::addEdgeEffects() {
    // The corner fires start 1% of the visible height below the screen, 12.8 points on a height of
    // 1280.
    const Vec2 sink{0, 0.01f * VisibleRect::getVisibleRect().size.height};
    for (const Vec2 corner : {VisibleRect::rightBottom(), VisibleRect::leftBottom()}) {
        screen::addEmitter(this, "homepage_fire.plist", corner - sink, 2);
    }
    screen::addEmitter(this, "homepage_dust.plist", VisibleRect::right(), 3);
}

void UIHomeScene::onEnter() {
    ADCall::hideBanner();
    ADCall::hideFullAd();
    Layer::onEnter();  // Past the base, since this screen reports no page.
    LayerOrderCtrl::getInstance()->push(this);
}

void UIHomeScene::onExit() {
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

void UIHomeScene::onKeyReleased(KeyCode key) {
    // Goes through the key stack instead of calling `handleBackPress` directly, so that the stack
    // decides which layer answers.
    if (key == KeyCode::Back) LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Back);
}

void UIHomeScene::handleBackPress() {
    Common::SystemFeature::GameExit();
}

void UIHomeScene::gameStartCallback(Ref* sender, TouchEventType type) {
    if (acceptPress(sender, type)) Director::getInstance()->replaceScene(GoToMapScene());
}

void UIHomeScene::optinCallback(Ref* sender, TouchEventType type) {
    if (!acceptPress(sender, type)) return;
    openDialog(make<UIDialogGameOption>("Option_bg.png", kClosePicture),
               std::bind_front(&UIHomeScene::OnOptinDialogResult, this));
}

void UIHomeScene::helpCallback(Ref* sender, TouchEventType type) {
    if (!acceptPress(sender, type)) return;
    openDialog(make<UIDialogHelp>("Help_bg.png", kClosePicture),
               std::bind_front(&UIHomeScene::OnHelpDialogResult, this));
}

void UIHomeScene::moreGameCallback(Ref* sender, TouchEventType type) {
    if (acceptPress(sender, type)) ADCall::decAdClick();
}

void UIHomeScene::onColorBlindClicked(Ref* sender, ui::CheckBox::EventType event) {
    ReportButtonClick(sender);
    auto* options = Common::DataPool::get<Data_Option>();
    if (!options) return;
    options->m_ColorBlindState.SetValue(event != ui::CheckBox::EventType::Selected);
    options->SaveColorBlindState();
}

// The dialog has its contents and its callback before it joins the tree, so no result can come
// from it unheard.
void UIHomeScene::openDialog(WidgetDialog* dialog, WidgetDialog::ResultCallback onResult) {
    dialog->init();
    dialog->addDialogResultCallback(std::move(onResult));
    addChild(dialog, screen::kOverlayZOrder);
}

void UIHomeScene::OnOptinDialogResult(Node* dialog, WidgetDialog::DialogResult result, int) {
    // `OK` opens the ranking and leaves the dialog up, since `removeOnClose` acts on `Close`
    // alone.
    if (result == WidgetDialog::DialogResult::OK) PlatformInterface::openRankBoard();
    removeOnClose(dialog, result);
}

void UIHomeScene::OnHelpDialogResult(Node* dialog, WidgetDialog::DialogResult result, int) {
    removeOnClose(dialog, result);
}
