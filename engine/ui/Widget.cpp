/*
 * Carries a touch from the node's listener to `onTouch` and the callback. `beginTouch` decides
 * whether the widget claims the touch, and `continueTouch` follows a claimed one to its end. At
 * each step the containers above are offered the touch first, and once one takes it,
 * `m_Intercepted` keeps it from counting as on the widget.
 */
#include "engine/ui/Widget.h"

namespace vorla::ui {
namespace {

bool covers(const Node& node, Vec2 world) {
    return Rect({}, node.getContentSize()).contains(node.convertToNodeSpace(world));
}

/// The nearest widget above a node.
Widget* containerOf(const Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(above)) return widget;
    }
    return nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(anchor::kMiddle);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Widget::setTouchEnabled(bool enabled) {
    m_TouchEnabled = enabled;
    // The listener is added only once. Disabling leaves it in place, and `beginTouch` then refuses
    // new touches.
    if (!enabled || std::exchange(m_Listening, true)) return;
    addTouchListener({
        .swallow = true,
        .onBegan = [this](const Touch& touch) { return beginTouch(touch); },
        .onMoved = [this](const Touch& touch) { continueTouch(TouchEventType::Moved, touch); },
        .onEnded = [this](const Touch& touch) { continueTouch(TouchEventType::Ended, touch); },
        .onCancelled = [this](const Touch& touch) { continueTouch(TouchEventType::Cancelled, touch); },
    });
}

bool Widget::hitTest(Vec2 world) const {
    for (const Widget* above = containerOf(*this); above; above = containerOf(*above)) {
        if (above->clipsChildren() && !covers(*above, world)) return false;
    }
    return covers(*this, world);
}

bool Widget::beginTouch(const Touch& touch) {
    if (!m_TouchEnabled || !m_Enabled || !isVisibleInHierarchy() || !hitTest(touch.location)) return false;
    m_Intercepted = offerToContainers(TouchEventType::Began, touch);
    setPressed(true);
    report(TouchEventType::Began, touch);
    return true;
}

void Widget::continueTouch(TouchEventType type, const Touch& touch) {
    // The offer stands first so that it is made even after an interception: a scrolling container
    // needs the later moves too.
    m_Intercepted = offerToContainers(type, touch) || m_Intercepted;
    const bool onWidget = !m_Intercepted && m_Enabled && isVisibleInHierarchy() && hitTest(touch.location);
    // Lifting or cancelling releases the widget before the event is reported, so a callback
    // already finds it unpressed.
    setPressed(onWidget && type == TouchEventType::Moved);
    report(type == TouchEventType::Ended && !onWidget ? TouchEventType::Cancelled : type, touch);
}

bool Widget::offerToContainers(TouchEventType type, const Touch& touch) {
    for (Widget* above = containerOf(*this); above; above = containerOf(*above)) {
        // The nearest container comes first, and those above the one that takes the touch do not
        // hear of it.
        if (above->m_TouchEnabled && above->m_Enabled && above->interceptTouch(type, touch)) return true;
    }
    return false;
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(m_Pressed, pressed) != pressed) onPressedChanged();
}

void Widget::report(TouchEventType type, const Touch& touch) {
    onTouch(type, touch);
    // Called through a copy, because the callback may replace `m_TouchCallback` while it runs.
    if (const TouchCallback callback = m_TouchCallback) callback(this, type);
}

void Widget::drawCentred(const SpriteFrame* picture, Renderer& renderer, const Transform& transform,
                         Color4B tint, float zoom) const {
    if (!picture) return;
    // In a widget 100 wide, a picture 40 wide at zoom 1.5 starts at 50 - 20 * 1.5 = 20 and ends at
    // 80.
    const Transform centred{
        {zoom, 0}, {0, zoom}, getContentSize().center() - picture->getSize().center() * zoom};
    picture->draw(renderer, transform * centred, vertexColor(tint, Blend::Normal));
}

}  // namespace vorla::ui
