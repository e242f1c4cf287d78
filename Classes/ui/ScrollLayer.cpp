/*
 * Turns touches into a clamped scroll offset along one axis. A drag moves the layer step by step
 * in onTouchMoved; when the finger lifts, checkAutoScroll decides whether the swipe was quick
 * enough for a glide, which update then carries on frame by frame. A glide ends when it reaches a
 * bound, runs out of speed or a new touch begins. Until a direction is set, the layer takes
 * touches but doesn't move.
 */
#include "ui/ScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

using namespace vorla;

namespace {

constexpr double kLongestSwipeSeconds = 0.35;
constexpr float kShortestSwipe = 6;
constexpr float kSlowestFling = 1000;
constexpr float kDecelerationGrowth = 1000;

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

}  // namespace

void ScrollLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    // A layer that enters again keeps its one listener: a second would move it twice for each drag.
    if (std::exchange(m_Listening, true)) return;
    // A cancelled touch has no handler, so it never starts a glide.
    addTouchListener({.swallow = true,
                      .onBegan = std::bind_front(&ScrollLayer::onTouchBegan, this),
                      .onMoved = std::bind_front(&ScrollLayer::onTouchMoved, this),
                      .onEnded = std::bind_front(&ScrollLayer::onTouchEnded, this),
                      .onCancelled = {}});
}

void ScrollLayer::update(float dt) {
    recordSlidTime(dt);
    if (m_Flinging) autoScrollLayer(dt);
}

bool ScrollLayer::onTouchBegan(const Touch& touch) {
    m_BeganPoint = m_LastPoint = touch.location;
    // Touching a gliding layer stops it. The time restarts here as well, because update adds to it
    // in every frame, touched or not.
    m_Flinging = false;
    m_SlideTime = 0;
    m_Speed = 0;
    return true;
}

void ScrollLayer::onTouchMoved(const Touch& touch) {
    // Measured from the previous point, not the first, so a drag that has overrun a bound moves
    // the layer back as soon as it reverses.
    moveAlongAxis(along(touch.location - m_LastPoint));
    m_LastPoint = touch.location;
}

void ScrollLayer::onTouchEnded(const Touch& touch) {
    m_EndedPoint = touch.location;
    checkAutoScroll();
}

bool ScrollLayer::moveHorizontal(float distance) {
    const float x = getPositionX() + distance;
    // The offset runs from 0 down to this. Content 2000 wide on a screen of 800 gives -1200: a
    // move from -1190 by -30 stops at -1200 and returns false.
    const float farBound = visibleSize().width - getContentSize().width;
    setPositionX(std::min(std::max(x, farBound), 0.0f));
    return x > farBound && x < 0;
}

bool ScrollLayer::moveVertical(float distance) {
    const float y = getPositionY() + distance;
    const float farBound = visibleSize().height - getContentSize().height;
    // Clamped in the opposite order from moveHorizontal, which matters when the content is smaller
    // than the screen: 600 high on a screen of 800, it rests at 200, whereas a narrow layer rests
    // at 0.
    setPositionY(std::max(std::min(y, 0.0f), farBound));
    return y > farBound && y < 0;
}

bool ScrollLayer::moveAlongAxis(float distance) {
    if (m_Direction == Direction::None) return false;
    return m_Direction == Direction::Horizontal ? moveHorizontal(distance) : moveVertical(distance);
}

float ScrollLayer::along(Vec2 vector) const {
    if (m_Direction == Direction::None) return 0;
    return m_Direction == Direction::Horizontal ? vector.x : vector.y;
}

ScrollLayer::Towards ScrollLayer::getTowards() const {
    const Vec2 swipe = m_EndedPoint - m_BeganPoint;
    if (m_Direction == Direction::Horizontal) return swipe.x > 0 ? Towards::Right : Towards::Left;
    return swipe.y > 0 ? Towards::Up : Towards::Down;
}

void ScrollLayer::checkAutoScroll() {
    const float distance = std::abs(along(m_EndedPoint - m_BeganPoint));
    // With no direction set the distance is 0, so such a layer always leaves here.
    if (m_SlideTime > kLongestSwipeSeconds || distance <= kShortestSwipe) return;

    // A swipe within one frame counts as lasting that frame, so that its speed is finite.
    const float seconds = m_SlideTime > 0 ? m_SlideTime : Director::getInstance()->getAnimationInterval();
    // A swipe of 300 in 0.2 seconds glides at 1500 a second; one of 100 would give 500 and is
    // raised to 1000.
    m_Speed = std::max(distance / seconds, kSlowestFling);
    m_Deceleration = m_Speed * 0.5f;
    m_Towards = getTowards();
    m_Flinging = true;
}

void ScrollLayer::autoScrollLayer(float dt) {
    const bool forwards = m_Towards == Towards::Right || m_Towards == Towards::Up;
    const bool withinBounds = moveAlongAxis(dt * (forwards ? m_Speed : -m_Speed));
    // The braking grows as the layer glides. From a speed of 1000 it starts at 500, and the glide
    // runs out after about one second, some 580 units on.
    m_Speed -= m_Deceleration * dt;
    m_Deceleration += kDecelerationGrowth * dt;
    m_Flinging = withinBounds && m_Speed > 0;
}

void ScrollLayer::moveToCurrentPos(Vec2 point, float duration) {
    // On a screen 800 wide, a point at 1000 gives -600, which brings it to the middle at 400. A
    // point at 300 gives 100, which would pull the content away from its near edge, so the layer
    // stays put.
    const float distance = along(visibleSize().center() - point);
    if (m_Direction == Direction::None || distance > 0) return;
    const Vec2 offset = m_Direction == Direction::Horizontal ? Vec2{distance, 0} : Vec2{0, distance};
    if (duration > 0) {
        runAction(act::moveBy(duration, offset));
    } else {
        setPosition(offset);
    }
}
