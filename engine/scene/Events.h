#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace vorla {

/// A finger or the mouse button, in the design space.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Takes one touch at a time. A listener whose `onBegan` gives true claims the touch and hears the
/// rest of it. Any handler may be empty.
struct TouchListener {
    /// Whether a claimed touch is kept from the listeners below. It is read after `onBegan` has run.
    bool swallow = false;
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

enum class KeyCode { None = 0, Back = 6, Backspace = 7, Enter = 10, Home = 21 };

/// Called when a key is released.
using KeyListener = std::function<void(KeyCode)>;

/// Whoever is being typed into.
struct TextListener {
    std::function<void(std::string_view utf8)> onText;
    /// Back, Backspace and Enter come here instead of going to the key listeners.
    std::function<void(KeyCode)> onKey;
    std::function<void()> onFocusLost;
};

}  // namespace vorla
