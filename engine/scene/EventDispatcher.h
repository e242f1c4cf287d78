#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Events.h"

namespace vorla {

class Node;

/// Routes touches, keys and named events. Main thread only.
///
/// Touches go first to the listeners with a negative fixed priority, then to those of the running
/// scene's nodes from the front to the back, then to the other fixed ones. A listener added during a
/// dispatch misses that event; one removed during it is not called any more.
class EventDispatcher {
public:
    using CustomListener = std::function<void(const std::any& payload)>;

    static EventDispatcher* getInstance();

    /// A listener that belongs to no node. Lower priorities hear first.
    TouchListener* addTouchListener(TouchListener listener, int fixedPriority);
    void removeTouchListener(const TouchListener* listener);

    /// The listener stays registered for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<CustomListener> addCustomListener(std::string name,
                                                                    CustomListener listener);
    void dispatchCustomEvent(const std::string& name, const std::any& payload = {});

    /// Sends typing to a node until another takes the focus or the node leaves the scene.
    void setTextFocus(Node* owner, TextListener listener);
    void clearTextFocus();
    Node* getTextFocus() const;

    /// The host's input. There is one touch at a time; a new one cancels the one before.
    void dispatchTouch(TouchPhase phase, Vec2 location);
    void dispatchKey(KeyCode key);
    void dispatchText(std::string_view utf8);

private:
    struct FixedListener {
        int priority;
        std::shared_ptr<TouchListener> listener;
    };

    struct Recipient {
        std::weak_ptr<TouchListener> listener;
        Weak<Node> node;
        bool needsNode = false;

        /// Null once the listener is gone or its node has left the scene.
        std::shared_ptr<TouchListener> lock() const;
    };

    std::vector<Recipient> touchRecipients() const;
    void beginTouch(Vec2 location);
    void continueTouch(TouchPhase phase, Vec2 location);

    std::vector<FixedListener> m_FixedListeners;
    std::vector<std::pair<std::string, std::weak_ptr<CustomListener>>> m_CustomListeners;
    std::vector<Recipient> m_Claims;
    Touch m_Touch;
    Weak<Node> m_TextOwner;
    TextListener m_TextListener;
};

}  // namespace vorla
