#pragma once

#include "engine/scene/Layer.h"

/// A layer larger than the screen that the player drags along one axis, and that glides on after a
/// quick swipe. Its position is the scroll offset, and its content size the scrolled area.
class ScrollLayer : public vorla::Layer {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2 };
    enum class Towards { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    static ScrollLayer* create() { return vorla::create<ScrollLayer>(); }

    void setDirection(Direction direction) { m_Direction = direction; }
    Direction getDirection() const { return m_Direction; }

    /// Brings a point of the content to the middle of the screen, unless it lies in the first half
    /// screen. With a duration the move is relative, so it is meant for an unscrolled layer.
    void moveToCurrentPos(vorla::Vec2 point, float duration);

    void onEnter() override;
    void update(float dt) override;

    bool onTouchBegan(const vorla::Touch& touch);
    void onTouchMoved(const vorla::Touch& touch);
    void onTouchEnded(const vorla::Touch& touch);

private:
    void recordSlidTime(float dt) { m_SlideTime += dt; }
    /// Each gives false when the move ends at a bound.
    bool moveHorizontal(float distance);
    bool moveVertical(float distance);
    bool moveAlongAxis(float distance);
    /// The part of a vector that lies along the scroll axis.
    float along(vorla::Vec2 vector) const;
    Towards getTowards() const;
    void checkAutoScroll();
    void autoScrollLayer(float dt);

    Direction m_Direction = Direction::None;
    Towards m_Towards = Towards::None;
    bool m_Listening = false;
    bool m_Flinging = false;
    float m_SlideTime = 0;  ///< Since the last touch began.
    float m_Speed = 0;
    float m_Deceleration = 0;
    vorla::Vec2 m_BeganPoint;
    vorla::Vec2 m_LastPoint;
    vorla::Vec2 m_EndedPoint;
};
