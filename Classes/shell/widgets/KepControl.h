#pragma once

#include "engine/ui/Widget.h"

/// What the sprite buttons share: they swallow the touches that they claim and tell one callback of them.
class KepControl : public vorla::Node {
public:
    using TouchEventType = vorla::ui::TouchEventType;

    bool init() override;

    /// There is one callback; a new one replaces it.
    void AddTouchEventListener(vorla::ui::TouchCallback callback) { m_Callback = std::move(callback); }
    void SimulateTouchEvent(TouchEventType type);

    virtual void BeginEvent() { SimulateTouchEvent(TouchEventType::Began); }
    virtual void MoveEvent() { SimulateTouchEvent(TouchEventType::Moved); }
    virtual void ReleaseUpEvent() { SimulateTouchEvent(TouchEventType::Ended); }
    virtual void CancelUpEvent() { SimulateTouchEvent(TouchEventType::Cancelled); }

protected:
    virtual bool OnTouchBegan(const vorla::Touch& touch) = 0;
    virtual void OnTouchMove(const vorla::Touch&) { MoveEvent(); }
    virtual void OnTouchEnd(const vorla::Touch& touch) = 0;
    virtual void OnTouchCancel(const vorla::Touch&) { CancelUpEvent(); }

private:
    vorla::ui::TouchCallback m_Callback;
};
