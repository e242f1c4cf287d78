/*
 * Moves the inner node under a clipped view: drags, a new size and a new inner size all end in
 * `scrollBy`, which clamps the scroll and places the node.
 */
#include "engine/ui/ScrollView.h"

namespace vorla::ui {

ScrollView::ScrollView() : m_Inner(Node::create()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    addChild(m_Inner);
}

void ScrollView::setInnerContainerSize(Size size) {
    m_Inner->setContentSize(size);
    scrollBy({});
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    scrollBy({});
}

bool ScrollView::interceptTouch(TouchEventType type, const Touch& touch) {
    constexpr float kTapSlop = 10;
    if (type == TouchEventType::Moved)
        scrollBy(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
    return touch.location.distance(touch.startLocation) > kTapSlop;
}

void ScrollView::scrollBy(Vec2 offset) {
    const Vec2 excess = m_Inner->getContentSize().at({1, 1}) - getContentSize().at({1, 1});
    // With a view 100 high and a container 300 high, `excess.y` is 200: the scroll runs from 0 to
    // 200 and the node's y from -200 to 0. A smaller container gets the range 0 to 0 and stays at
    // the top left.
    m_Scroll = {std::clamp(m_Scroll.x + offset.x, std::min(-excess.x, 0.0f), 0.0f),
                std::clamp(m_Scroll.y + offset.y, 0.0f, std::max(excess.y, 0.0f))};
    m_Inner->setPosition(m_Scroll.x, m_Scroll.y - excess.y);
}

}  // namespace vorla::ui
