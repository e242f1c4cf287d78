#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"

namespace vorla {

class Renderer;
class Timeline;

/// An element of the scene graph: a place, children, and the actions, timers and listeners that act on it.
///
/// A node's own space has its origin at the bottom left of its content. Children are drawn by z order,
/// and by arrival where that is equal; those below 0 lie behind their parent. Actions, timers, updates
/// and listeners work only while the node is part of the running scene, and die with it, so their
/// functions may capture the node's `this`. A removed node lives at least until the end of the frame.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return vorla::create<Node>(); }

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Identity

    void setName(std::string name) { m_Name = std::move(name); }
    const std::string& getName() const { return m_Name; }
    void setTag(int tag) { m_Tag = tag; }
    int getTag() const { return m_Tag; }
    void setUserData(std::intptr_t value) { m_UserData = value; }
    std::intptr_t getUserData() const { return m_UserData; }
    virtual std::string getDescription() const;

    // Place

    /// Where the anchor point lies in the parent's space.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_Position.y}); }
    void setPositionY(float y) { setPosition({m_Position.x, y}); }
    Vec2 getPosition() const { return m_Position; }
    float getPositionX() const { return m_Position.x; }
    float getPositionY() const { return m_Position.y; }
    /// In fractions of the parent's size, which the node follows until the next `setPosition`.
    void setNormalizedPosition(Vec2 fraction);

    /// In fractions of the content size; (0, 0) for a plain node, the middle for sprites and widgets.
    void setAnchorPoint(Vec2 fraction) { m_Anchor = fraction; }
    Vec2 getAnchorPoint() const { return m_Anchor; }
    /// When set, as for layers, the position is that of the bottom left; the anchor is only the pivot.
    void setIgnoreAnchorForPosition(bool ignore) { m_IgnoreAnchor = ignore; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_ContentSize; }

    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return m_Rotation; }

    /// A negative scale mirrors. None of the four setters calls another.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    /// The horizontal scale.
    float getScale() const { return m_Scale.x; }
    float getScaleX() const { return m_Scale.x; }
    float getScaleY() const { return m_Scale.y; }

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// The upright rectangle around the content, in the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().bounds({{}, m_ContentSize}); }

    // Look

    void setVisible(bool visible) { m_Visible = visible; }
    bool isVisible() const { return m_Visible; }
    /// Whether the node and all above it are visible.
    bool isVisibleInHierarchy() const;

    void setColor(Color3B color) { m_Tint = {color.r, color.g, color.b, m_Tint.a}; }
    Color3B getColor() const { return {m_Tint.r, m_Tint.g, m_Tint.b}; }
    virtual void setOpacity(std::uint8_t opacity) { m_Tint.a = opacity; }
    std::uint8_t getOpacity() const { return m_Tint.a; }
    /// Whether the children are tinted, or faded, with this node.
    void setCascadeColorEnabled(bool cascade) { m_CascadeColor = cascade; }
    void setCascadeOpacityEnabled(bool cascade) { m_CascadeOpacity = cascade; }

    // Tree

    /// The first form keeps the child's z order. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// Cleaning up stops the actions, timers and updates of the removed node and all below it.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeAllChildren();

    Node* getParent() const { return m_Parent; }
    /// In drawing order. Copy the list before adding or removing children while walking it.
    const std::vector<Handle<Node>>& getChildren() const;
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;

    /// Null also when the child is of another class.
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return m_ZOrder; }

    // Life

    /// Overrides call these bases, which let the children enter or exit.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_Running; }
    /// Called at the start of `onExit`. There is one; a new one replaces it.
    void setOnExitCallback(std::function<void()> callback) { m_OnExit = std::move(callback); }

    // Time. Each frame runs all actions, then all updates, then all timers.

    void runAction(ActionPtr action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Calls the function every `interval` seconds with the time since its last call. Scheduling a key
    /// again replaces the function and interval, and keeps the time already counted.
    void schedule(std::string key, float interval, std::function<void(float)> function);
    void unschedule(std::string_view key);

    /// Holds this node's actions, update and timers.
    void pause();
    void resume();

    // Input, with the priority of the node's place in the scene. Invisible nodes listen too.

    /// The result stays valid for as long as the node lives.
    TouchListener* addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);

    // Drawing

    /// Draws the node and its children. `inherited` is the tint that the parent passes down.
    void visit(Renderer& renderer, const Transform& parentTransform, Color4B inherited);

protected:
    /// Draws the node's own content. `transform` leads from its space to the design space.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Color4B /*tint*/) {}
    /// Draws the content among the children; a node that clips wraps this.
    virtual void drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint);

private:
    friend class EventDispatcher;
    friend class Timeline;

    Timeline& timeline();
    void cleanup();
    void followParentSize();

    Vec2 m_Position;
    Vec2 m_Anchor;
    Vec2 m_Scale{1, 1};
    Size m_ContentSize;
    float m_Rotation = 0;
    std::optional<Vec2> m_NormalizedPosition;
    mutable std::optional<Vec2> m_Heading = Vec2{1, 0};  ///< The turned x axis, computed on demand.
    bool m_IgnoreAnchor = false;

    Color4B m_Tint;
    bool m_Visible = true;
    bool m_CascadeColor = false;
    bool m_CascadeOpacity = false;
    bool m_Running = false;

    Node* m_Parent = nullptr;
    mutable std::vector<Handle<Node>> m_Children;
    mutable bool m_ChildOrderStale = false;
    int m_ZOrder = 0;
    std::uint64_t m_Arrival = 0;

    std::string m_Name;
    int m_Tag = kNoTag;
    std::intptr_t m_UserData = 0;

    std::unique_ptr<Timeline> m_Timeline;  ///< Made on first use; most nodes need none.
    std::function<void()> m_OnExit;
    std::vector<std::shared_ptr<TouchListener>> m_TouchListeners;
    std::vector<KeyListener> m_KeyListeners;
};

}  // namespace vorla
