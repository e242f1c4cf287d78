/*
 * Turns the host's touches, keys and text into calls on listeners. A touch that begins is offered
 * down a list of recipients, and those that accept it are kept in m_Claims, which alone decides
 * who hears its later phases. While a running node has the text focus, keys other than Home go to
 * its text listener. Handlers may change the lists they are called from, so dispatching works on
 * copies and checks each recipient again just before its call.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace vorla {
namespace {

// Follows the drawing order of Node::drawWithChildren: children below zero, the node itself, then
// the rest. It relies on the children being sorted by z-order.
void collectBackToFront(Node& node, std::vector<Handle<Node>>& nodes) {
    const std::vector<Handle<Node>>& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectBackToFront(**child, nodes);
    nodes.emplace_back(&node);
    for (; child != children.end(); ++child) collectBackToFront(**child, nodes);
}

std::vector<Handle<Node>> runningNodesFrontToBack() {
    std::vector<Handle<Node>> nodes;
    if (Scene* scene = Director::getInstance()->getRunningScene()) collectBackToFront(*scene, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
    static auto* instance = new EventDispatcher;
    return instance;
}

std::shared_ptr<TouchListener> EventDispatcher::Recipient::lock() const {
    // Fixed listeners have no node, so needsNode tells them apart from a recipient whose node has
    // gone.
    return needsNode && !(node && node->isRunning()) ? nullptr : listener.lock();
}

TouchListener* EventDispatcher::addTouchListener(TouchListener listener, int fixedPriority) {
    // A new listener goes behind those of equal priority, so equals hear a touch in the order they
    // were added.
    const auto place =
        std::ranges::upper_bound(m_FixedListeners, fixedPriority, {}, &FixedListener::priority);
    const FixedListener entry{fixedPriority, std::make_shared<TouchListener>(std::move(listener))};
    return m_FixedListeners.insert(place, entry)->listener.get();
}

void EventDispatcher::removeTouchListener(const TouchListener* listener) {
    std::erase_if(m_FixedListeners,
                  [&](const FixedListener& entry) { return entry.listener.get() == listener; });
}

std::shared_ptr<EventDispatcher::CustomListener> EventDispatcher::addCustomListener(std::string name,
                                                                                    CustomListener listener) {
    // Dropped registrations leave expired entries behind, which are swept out whenever a new one
    // is added.
    std::erase_if(m_CustomListeners, [](const auto& entry) { return entry.second.expired(); });
    auto registration = std::make_shared<CustomListener>(std::move(listener));
    m_CustomListeners.emplace_back(std::move(name), registration);
    return registration;
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, const std::any& payload) {
    // The copy survives a listener that registers another, and the lock keeps the current listener
    // alive during its call.
    for (const auto& [wanted, registration] : std::vector(m_CustomListeners)) {
        if (const auto listener = registration.lock(); listener && wanted == name) (*listener)(payload);
    }
}

void EventDispatcher::setTextFocus(Node* owner, TextListener listener) {
    // An owner that sets a new listener for itself keeps the focus and gets no onFocusLost.
    if (owner != m_TextOwner) clearTextFocus();
    m_TextOwner = owner;
    m_TextListener = std::move(listener);
}

void EventDispatcher::clearTextFocus() {
    // Both members are emptied before the callback, so an onFocusLost that clears the focus again
    // finds nothing left to do.
    const Handle<Node> owner = std::exchange(m_TextOwner, {}).get();
    const TextListener listener = std::exchange(m_TextListener, {});
    if (owner && listener.onFocusLost) listener.onFocusLost();
}

Node* EventDispatcher::getTextFocus() const {
    return m_TextOwner && m_TextOwner->isRunning() ? m_TextOwner.get() : nullptr;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // The cancel is sent at the old touch's last location, before beginTouch overwrites
        // m_Touch.
        continueTouch(TouchPhase::Cancelled, m_Touch.location);
        beginTouch(location);
    } else {
        continueTouch(phase, location);
    }
}

void EventDispatcher::dispatchKey(KeyCode key) {
    if (getTextFocus() && key != KeyCode::Home) {
        // The function is copied because the handler may clear the focus, which would destroy it
        // while it runs. The key stops here even if onKey is empty.
        if (const auto onKey = m_TextListener.onKey) onKey(key);
        return;
    }
    if (Director::getInstance()->isChangingScene()) return;
    for (const Handle<Node>& node : runningNodesFrontToBack()) {
        for (const KeyListener& listener : std::vector(node->m_KeyListeners)) {
            // Keys are not claimed: they go on to further listeners, unless one of them has taken
            // this node out of the scene.
            if (node->isRunning()) listener(key);
        }
    }
}

void EventDispatcher::dispatchText(std::string_view utf8) {
    if (const auto onText = m_TextListener.onText; onText && getTextFocus()) onText(utf8);
}

std::vector<EventDispatcher::Recipient> EventDispatcher::touchRecipients() const {
    std::vector<Recipient> recipients;
    auto fixed = m_FixedListeners.begin();
    // Priorities of -5, 0 and 3 put the first listener before the nodes and the other two after
    // them.
    for (; fixed != m_FixedListeners.end() && fixed->priority < 0; ++fixed)
        recipients.push_back({fixed->listener});
    for (const Handle<Node>& node : runningNodesFrontToBack()) {
        for (const auto& listener : node->m_TouchListeners)
            recipients.push_back({listener, node.get(), true});
    }
    for (; fixed != m_FixedListeners.end(); ++fixed) recipients.push_back({fixed->listener});
    return recipients;
}

void EventDispatcher::beginTouch(Vec2 location) {
    // All three locations start out equal, so delta() is zero in onBegan.
    m_Touch = {location, location, location};
    if (Director::getInstance()->isChangingScene()) return;
    for (const Recipient& recipient : touchRecipients()) {
        const std::shared_ptr<TouchListener> listener = recipient.lock();
        if (!listener || !listener->onBegan || !listener->onBegan(m_Touch)) continue;
        m_Claims.push_back(recipient);
        // A claim without swallow lets the touch go on, so several listeners can hold the same
        // touch.
        if (listener->swallow) break;
    }
}

void EventDispatcher::continueTouch(TouchPhase phase, Vec2 location) {
    m_Touch.previousLocation = std::exchange(m_Touch.location, location);
    const auto handler = phase == TouchPhase::Moved   ? &TouchListener::onMoved
                         : phase == TouchPhase::Ended ? &TouchListener::onEnded
                                                      : &TouchListener::onCancelled;
    // A move keeps the claims for the next one. The other phases empty m_Claims before any handler
    // runs, so claims made by a touch begun inside a handler are not lost.
    const std::vector<Recipient> claims = phase == TouchPhase::Moved ? m_Claims : std::exchange(m_Claims, {});
    for (const Recipient& claim : claims) {
        const std::shared_ptr<TouchListener> listener = claim.lock();
        if (listener && *listener.*handler) (*listener.*handler)(m_Touch);
    }
}

}  // namespace vorla
