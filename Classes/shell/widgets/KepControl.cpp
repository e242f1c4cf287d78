/*
 * Gives a node one touch listener that forwards to virtual handlers; subclasses decide there which
 * touches to claim and which events reach the callback.
 */
#include "shell/widgets/KepControl.h"

using namespace vorla;

bool KepControl::init() {
    // KepButton builds its touch rectangle around the position, so it depends on this anchor.
    setAnchorPoint(anchor::kMiddle);
    addTouchListener({
        .swallow = true,
        .onBegan = [this](const Touch& touch) { return OnTouchBegan(touch); },
        .onMoved = [this](const Touch& touch) { OnTouchMove(touch); },
        .onEnded = [this](const Touch& touch) { OnTouchEnd(touch); },
        .onCancelled = [this](const Touch& touch) { OnTouchCancel(touch); },
    });
    return true;
}

void KepControl::SimulateTouchEvent(TouchEventType type) {
    // A copy, since the callback may replace itself.
    if (const auto callback = m_Callback) callback(this, type);
}
