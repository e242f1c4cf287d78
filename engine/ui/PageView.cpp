#include "engine/ui/PageView.h"

#include "engine/scene/Actions.h"

namespace vorla::ui {
namespace {

constexpr float kSlideSeconds = 0.25f;
/// A shorter drag is still a tap on whatever lies on the page.
constexpr float kDragThreshold = 8;
/// The share of the view's width that a swipe must cover to turn the page.
constexpr float kTurnShare = 0.12f;
/// Past the first and the last page the strip follows the finger only a little.
constexpr float kEdgeGive = 0.25f;

}  // namespace

PageView::PageView() : m_Strip(Widget::create()) {
    addChild(m_Strip);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void PageView::addPage(Layout* page) {
    m_Pages.emplace_back(page);
    m_Strip->addChild(page);
    setContentSize(getContentSize());
}

void PageView::setContentSize(Size size) {
    Layout::setContentSize(size);
    float left = 0;
    for (const Handle<Layout>& page : m_Pages) {
        page->setContentSize(size);
        page->setPosition(left, 0);
        left += size.width;
    }
    m_Strip->setPositionX(restingX());
}

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= getPageCount()) return;
    m_Current = index;
    m_Strip->stopAllActions();
    m_Strip->runAction(
        act::sequence(act::moveTo(kSlideSeconds, {restingX(), 0}, ease::sineOut), act::call([this] {
                          if (const Callback callback = m_Callback) callback(this, EventType::Turning);
                      })));
}

void PageView::onTouch(TouchEventType type, const Touch& touch) {
    const float drag = dragDistance(touch);
    if (std::abs(drag) < kDragThreshold && m_Strip->getPositionX() == restingX()) return;

    const int towards = m_Current + (drag < 0 ? 1 : -1);
    const bool canTurn = towards >= 0 && towards < getPageCount();
    if (type == TouchEventType::Moved) {
        m_Strip->stopAllActions();
        m_Strip->setPositionX(restingX() + drag * (canTurn ? 1 : kEdgeGive));
    } else if (type != TouchEventType::Began) {
        scrollToPage(canTurn && std::abs(drag) >= kTurnShare * getContentSize().width ? towards : m_Current);
    }
}

bool PageView::interceptTouch(TouchEventType type, const Touch& touch) {
    onTouch(type, touch);
    return std::abs(dragDistance(touch)) >= kDragThreshold;
}

float PageView::dragDistance(const Touch& touch) const {
    return convertToNodeSpace(touch.location).x - convertToNodeSpace(touch.startLocation).x;
}

float PageView::restingX() const {
    return -getContentSize().width * static_cast<float>(m_Current);
}

}  // namespace vorla::ui
