// A node's children, and its entering and leaving the running scene.

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

namespace vorla {

// Moving a child between parents skips cleanup, so its timers and actions carry on under the new
// parent. A fresh arrival number puts it after siblings of equal z order, even when it is added
// again to the same parent.
void Node::addChild(Node* child) {
    static std::uint64_t arrivals = 0;
    if (!child) return;

    child->removeFromParent(false);
    child->m_Parent = this;
    child->m_Arrival = ++arrivals;
    child->followParentSize();
    // Appending keeps the list sorted unless the last child has a higher z order: adding z 0 after
    // z 2 calls for a sort, after z 0 it does not.
    if (!m_Children.empty() && m_Children.back()->m_ZOrder > child->m_ZOrder) m_ChildOrderStale = true;
    m_Children.emplace_back(child);
    if (m_Running) child->onEnter();
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setLocalZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::removeFromParent(bool cleanup) {
    if (m_Parent) m_Parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_Parent != this) return;

    // Its own handler, action or timer may be the caller.
    child->retain();
    child->autorelease();

    if (child->m_Running) child->onExit();
    if (cleanup) child->cleanup();
    // The exit callback may have detached or moved the child already. The search below would then
    // find nothing, and erasing the end of a vector is undefined.
    if (child->m_Parent != this) return;
    child->m_Parent = nullptr;
    m_Children.erase(std::ranges::find(m_Children, child, &Handle<Node>::get));
}

// Looks at the list afresh on each pass, so exit callbacks may add or remove children meanwhile.
void Node::removeAllChildren() {
    while (!m_Children.empty()) removeChild(m_Children.back());
}

const std::vector<Handle<Node>>& Node::getChildren() const {
    // Sorting waits until someone asks for the order. Arrival numbers are unique, so the unstable
    // sort still gives one definite result.
    if (std::exchange(m_ChildOrderStale, false)) {
        std::ranges::sort(m_Children, {}, [](const Handle<Node>& child) {
            return std::pair{child->m_ZOrder, child->m_Arrival};
        });
    }
    return m_Children;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(
        m_Children, name, [](const Handle<Node>& node) -> std::string_view { return node->m_Name; });
    return child == m_Children.end() ? nullptr : child->get();
}

// Children without a tag hold kNoTag, so asking for that finds the first of them.
Node* Node::getChildByTag(int tag) const {
    const auto child =
        std::ranges::find(m_Children, tag, [](const Handle<Node>& node) { return node->m_Tag; });
    return child == m_Children.end() ? nullptr : child->get();
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == m_ZOrder) return;
    m_ZOrder = zOrder;
    if (m_Parent) m_Parent->m_ChildOrderStale = true;
}

void Node::onEnter() {
    m_Running = true;
    if (m_Timeline) m_Timeline->wake();
    // Walks a copy, since entering children may change the list. A child added meanwhile is
    // entered by addChild, hence the check that it is not yet running.
    for (const Handle<Node>& child : std::vector(getChildren())) {
        if (m_Running && child->m_Parent == this && !child->m_Running) child->onEnter();
    }
}

void Node::onExit() {
    m_Running = false;
    // Runs a copy, because the callback may replace itself through setOnExitCallback.
    if (const std::function<void()> callback = m_OnExit) callback();
    for (const Handle<Node>& child : std::vector(getChildren())) {
        if (child->m_Parent == this && child->m_Running) child->onExit();
    }
}

void Node::cleanup() {
    if (m_Timeline) m_Timeline->stopEverything();
    for (const Handle<Node>& child : m_Children) child->cleanup();
}

}  // namespace vorla
