#pragma once

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace vorla::ui {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

using TouchCallback = std::function<void(Ref* sender, TouchEventType)>;

/// Base of the controls: a node that can be pressed. It is anchored at its middle, and its colour and
/// opacity cascade.
///
/// With touch enabled, it claims and swallows a touch that begins on it while it is visible and enabled.
/// That touch is reported as ended if it lifts on the widget, and as cancelled if it lifts elsewhere.
class Widget : public Node {
public:
    static Widget* create() { return vorla::create<Widget>(); }

    Widget();
    std::string getDescription() const override { return "Widget"; }

    /// Off at first, except for the controls that exist to be touched.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_TouchEnabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    bool isEnabled() const { return m_Enabled; }

    /// There is one callback; a new one replaces it.
    void addTouchEventListener(TouchCallback callback) { m_TouchCallback = std::move(callback); }

    /// Whether a finger is down on it.
    bool isPressed() const { return m_Pressed; }
    /// Whether a point of the design space is on the widget, and not clipped away by one above it.
    bool hitTest(Vec2 world) const;

protected:
    /// A subclass's own reaction; it comes before the callback.
    virtual void onTouch(TouchEventType, const Touch&) {}
    virtual void onPressedChanged() {}
    /// Lets a container follow the touches of the widgets inside it. Giving true takes the touch from
    /// that widget, which then hears it as cancelled.
    virtual bool interceptTouch(TouchEventType, const Touch&) { return false; }
    virtual bool clipsChildren() const { return false; }

    /// Draws a picture, if there is one, in the middle of the widget.
    void drawCentred(const SpriteFrame* picture, Renderer& renderer, const Transform& transform, Color4B tint,
                     float zoom = 1) const;

private:
    bool beginTouch(const Touch& touch);
    void continueTouch(TouchEventType type, const Touch& touch);
    bool offerToContainers(TouchEventType type, const Touch& touch);
    void setPressed(bool pressed);
    void report(TouchEventType type, const Touch& touch);

    TouchCallback m_TouchCallback;
    bool m_TouchEnabled = false;
    bool m_Listening = false;
    bool m_Enabled = true;
    bool m_Pressed = false;
    bool m_Intercepted = false;
};

}  // namespace vorla::ui
