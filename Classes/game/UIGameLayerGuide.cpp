/*
 * Builds the tutorial overlay and decides which touches get past it. ShowMask stores the centre
 * and size of the hole, which both the tap animation and the touch test read, so it has to run
 * before the first tap plays. ShowTips then starts a repeating tap at the hole and, for types
 * other than Shooting, opens a panel that is filled once it has unfolded. A touch is judged when
 * it begins and again when it ends, and m_TouchInHole carries the first answer to the second step.
 */
#include "game/UIGameLayerGuide.h"

#include "common/VisibleRect.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "shell/widgets/ReportButtonClick.h"
#include "shell/widgets/WidgetGreyMaskLayer.h"

using namespace vorla;

namespace {

// ShowMask finds the mask that init added by this tag, so both have to use the same one.
constexpr int kMaskTag = 1000;

/// The icon and the text of each item's panel, by `GuideType`.
constexpr std::pair<const char*, const char*> kPanels[] = {
    {"GameBattleScence_tips_4.png", "Gameguide_item_jiansu_text.png"},
    {"GameBattleScence_tips_1.png", "Gameguide_item_tingzhi_text.png"},
    {"GameBattleScence_tips_5.png", "Gameguide_item_huixi_text.png"},
    {"GameBattleScence_tips_6.png", "Gameguide_item_bianse_text.png"},
    {"GameBattleScence_tips_2.png", "Gameguide_item_juji_text.png"},
    {"GameBattleScence_tips_7.png", "Gameguide_item_zhadan_text.png"},
    {"GameBattleScence_tips_3.png", "Gameguide_item_tongse_text.png"},
};

// Shrinks the sprite from `scale` past its normal size to 0.8, then lets it settle at 1. It stays
// invisible until `delay` has passed.
void stampIn(Sprite* sprite, float scale, float delay) {
    sprite->setScale(scale);
    sprite->setOpacity(0);
    sprite->runAction(act::sequence(act::delay(delay), act::fadeIn(0.032f), act::scaleTo(0.08f, 0.8f),
                                    act::scaleTo(0.048f, 1)));
}

// Each call builds a new action, as showTap needs two of them in one sequence.
ActionPtr twitch() {
    return act::sequence(act::scaleTo(0.0332f, 0.9f), act::scaleTo(0.0332f, 1));
}

}  // namespace

bool UIGameLayerGuide::init() {
    setName("UIGameLayerGuide");
    if (!Layer::init()) return false;
    addChild(vorla::create<WidgetGreyMaskLayer>(), 0, kMaskTag);

    TouchListener listener;
    // Only the starting value: OnTouchBegan sets it anew for each touch, which is why the listener
    // is kept in m_TouchListener.
    listener.swallow = true;
    listener.onBegan = [this](const Touch& touch) { return OnTouchBegan(touch); };
    listener.onMoved = [this](const Touch& touch) { OnTouchMove(touch); };
    listener.onEnded = [this](const Touch& touch) { OnTouchEnd(touch); };
    m_TouchListener = addTouchListener(std::move(listener));
    return true;
}

void UIGameLayerGuide::ShowMask(const Vec2* corners, Vec2 center, Color4B color) {
    auto* mask = dynamic_cast<WidgetGreyMaskLayer*>(getChildByTag(kMaskTag));
    if (!mask) return;
    mask->SetLightArea(corners, center, color);
    m_HoleCenter = center;
    // Corner 0 is top left, 1 top right and 2 bottom right. With (100, 300), (180, 300) and (180,
    // 220) the hole is 80 by 80.
    m_HoleSize = {corners[1].x - corners[0].x, corners[1].y - corners[2].y};
}

void UIGameLayerGuide::ShowTips(GuideType type) {
    // Has to be stored before the panel opens, because fillPanel reads it later, from an action.
    m_GuideType = type;
    Node* clock = place(*this, Node::create(), {});
    clock->setName("touchControl");
    // The first tap plays at once. The pause outlasts the longest part of a tap, the second ring
    // with 0.6142 + 0.415 + 0.581 = 1.6102 seconds, so one round is gone before the next begins.
    clock->runAction(act::forever(act::sequence(act::call([this] { showTap(); }), act::delay(1.6932f))));
    if (type != GuideType::Shooting) showPanel();
}

void UIGameLayerGuide::iconTextFileName(GuideType type, std::string& icon, std::string& text) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value wraps to a huge index and is turned away here too.
    if (index >= std::size(kPanels)) return;
    icon = kPanels[index].first;
    text = kPanels[index].second;
}

void UIGameLayerGuide::showPanel() {
    Sprite* panel = placeSprite(*this, "Gameguide_item_bg.png", VisibleRect::center());
    panel->setName("GameguidePanel");
    panel->setPositionY(panel->getPositionY() + panel->getContentSize().height);
    // The filling comes last, so the icon and the text are not stretched along with the panel. The
    // action runs on the panel itself, which is therefore still there when the call uses it.
    panel->runAction(act::sequence(act::scaleTo(0.064f, Vec2{1.2f, 1}), act::scaleTo(0.048f, Vec2{0.8f, 1}),
                                   act::scaleTo(0.032f, 1), act::call([this, panel] { fillPanel(*panel); })));
}

void UIGameLayerGuide::fillPanel(Node& panel) const {
    std::string icon;
    std::string text;
    iconTextFileName(m_GuideType, icon, text);
    stampIn(placeSprite(panel, icon, panel.getContentSize().at({0.134f, 0.566f})), 3, 0);
    // Starts at 0.064 seconds, while the icon, which shrinks from 0.032 to 0.112, is still
    // landing.
    stampIn(placeSprite(panel, text, panel.getContentSize().center()), 2.5f, 0.064f);
}

void UIGameLayerGuide::showTap() {
    // The second ring starts just as the first reaches full size: 0.1992 + 0.415 = 0.6142.
    for (const float delay : {0.1992f, 0.6142f}) {
        Sprite* ring = placeSprite(*this, "Gameguide_light.png", m_HoleCenter);
        ring->setScale(0.5f);
        ring->setOpacity(0);
        ring->runAction(act::sequence(
            act::delay(delay), act::together(act::scaleTo(0.415f, 1), act::fadeIn(0.415f)),
            act::together(act::scaleTo(0.581f, 1.8f), act::fadeOut(0.581f)), act::removeSelf()));
    }

    constexpr Vec2 kReach{0, 30};
    Sprite* hand = placeSprite(*this, "Gameguide_hand.png", m_HoleCenter - kReach);
    // Puts the picture's top edge, 22.9% from its left, on the hand's position, so that this spot
    // meets the hole's centre at the end of each upward move.
    hand->setAnchorPoint({0.229f, 1});
    hand->setOpacity(0);
    hand->runAction(
        act::sequence(act::fadeIn(0.2988f), act::moveBy(0.3984f, kReach), act::moveBy(0.3984f, -kReach),
                      act::together(act::moveBy(0.4316f, kReach), act::fadeOut(0.4316f)), act::removeSelf()));

    Sprite* caption = placeSprite(*this, "Gameguide_click.png", m_HoleCenter + Vec2{0, 75});
    caption->setScale(0);
    caption->runAction(
        act::sequence(act::scaleTo(0.1328f, 1), act::scaleTo(0.0332f, Vec2{1, 1.2f}),
                      act::scaleTo(0.0664f, 1), act::delay(0.415f), twitch(), act::delay(0.2988f),
                      act::together(act::fadeOut(0.5312f), act::sequence(act::delay(0.2656f), twitch())),
                      act::removeSelf()));
}

bool UIGameLayerGuide::isInHole(const Touch& touch) const {
    return Rect{m_HoleCenter - m_HoleSize.center(), m_HoleSize}.contains(touch.location);
}

bool UIGameLayerGuide::OnTouchBegan(const Touch& touch) {
    m_TouchInHole = m_Enabled && isInHole(touch);
    // Lets a touch in the hole travel on to the game and holds back the others. Those are claimed
    // as well, since the result does not depend on the hole.
    m_TouchListener->swallow = !m_TouchInHole;
    return m_Enabled;
}

void UIGameLayerGuide::OnTouchEnd(const Touch& touch) {
    // Clears the flag for the next touch. A touch that began outside leaves m_CanFire as it was.
    if (!std::exchange(m_TouchInHole, false)) return;
    // The scene hears of this touch next, and fires only if it may.
    GameScene& scene = *GameScene::shared();
    scene.m_CanFire = isInHole(touch);
    // A finger that slid out of the hole fires nothing and leaves the overlay up for another try.
    if (!scene.m_CanFire) return;
    scene.setNewPlayerGuide(false);
    // Stays last, as leaving the parent may release this object.
    removeFromParent();
}

// Closes the overlay from a button, without touching m_CanFire or the scene's guide state.
void UIGameLayerGuide::itemGuideGotCallback(Ref* sender, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Ended) return;
    if (auto* button = dynamic_cast<ui::Button*>(sender)) ReportButtonClick(button);
    playClickSound();
    removeFromParent();
}
