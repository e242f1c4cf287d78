// A node's place, its drawing, and what it does over time. The tree is in NodeTree.cpp.

#include "engine/scene/Node.h"

#include "engine/core/Console.h"
#include "engine/scene/Timeline.h"

namespace vorla {

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another handle, so its link back must not be left
    // dangling.
    for (const Handle<Node>& child : m_Children) child->m_Parent = nullptr;
}

std::string Node::getDescription() const {
    return format("Node \"%s\", tag %d", m_Name.c_str(), m_Tag);
}

void Node::setPosition(Vec2 position) {
    // Without this the next resize of the parent would overwrite the position just set.
    m_NormalizedPosition.reset();
    m_Position = position;
}

void Node::setNormalizedPosition(Vec2 fraction) {
    m_NormalizedPosition = fraction;
    followParentSize();
}

void Node::followParentSize() {
    // In a parent of 200 by 100, a fraction of (0.5, 0.25) gives (100, 25). Without a parent the
    // position stays as it is.
    if (m_NormalizedPosition && m_Parent) m_Position = m_Parent->m_ContentSize.at(*m_NormalizedPosition);
}

void Node::setContentSize(Size size) {
    if (size == m_ContentSize) return;
    m_ContentSize = size;
    for (const Handle<Node>& child : m_Children) child->followParentSize();
}

void Node::setRotation(float degrees) {
    if (degrees == m_Rotation) return;
    m_Rotation = degrees;
    // The cached direction is worked out again when a transform is next asked for.
    m_Heading.reset();
}

void Node::setScale(float scale) {
    m_Scale = {scale, scale};
}

void Node::setScale(float scaleX, float scaleY) {
    m_Scale = {scaleX, scaleY};
}

void Node::setScaleX(float scale) {
    m_Scale.x = scale;
}

void Node::setScaleY(float scale) {
    m_Scale.y = scale;
}

Transform Node::getNodeToParentTransform() const {
    // The angle is negated because degrees run clockwise. At 90 degrees the heading, which is the
    // node's x axis, is (0, -1), and its y axis is (1, 0).
    if (!m_Heading) m_Heading = Vec2::fromAngle(-toRadians(m_Rotation));
    const Vec2 pivot = m_ContentSize.at(m_Anchor);
    Transform transform{*m_Heading * m_Scale.x, Vec2{-m_Heading->y, m_Heading->x} * m_Scale.y, {}};
    // This puts the anchor point on m_Position. With a size of 100 by 50, a middle anchor and
    // scale 2, the origin lies (100, 50) below and left of it.
    transform.origin = m_Position - transform.applyToVector(pivot);
    // Adding the unscaled pivot makes the position mean the bottom left corner of the unscaled,
    // unturned node, while scaling and turning still happen about the anchor.
    if (m_IgnoreAnchor) transform.origin += pivot;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    return m_Parent ? m_Parent->getNodeToWorldTransform() * getNodeToParentTransform()
                    : getNodeToParentTransform();
}

bool Node::isVisibleInHierarchy() const {
    return m_Visible && (!m_Parent || m_Parent->isVisibleInHierarchy());
}

void Node::visit(Renderer& renderer, const Transform& parentTransform, Color4B inherited) {
    if (!m_Visible) return;
    // Color4B{} is the neutral tint, so the node's own tint is taken without multiplying.
    const Color4B tint = inherited == Color4B{}
                             ? m_Tint
                             : Color4B{modulate(m_Tint.r, inherited.r), modulate(m_Tint.g, inherited.g),
                                       modulate(m_Tint.b, inherited.b), modulate(m_Tint.a, inherited.a)};
    drawWithChildren(renderer, parentTransform * getNodeToParentTransform(), tint);
}

void Node::drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint) {
    // Colour and opacity are passed on separately, so a node can fade its children without
    // colouring them. Its own drawing uses the full tint either way.
    Color4B passed = m_CascadeColor ? tint : Color4B{};
    passed.a = m_CascadeOpacity ? tint.a : 255;

    // The loops hold iterators into the live list, so nothing drawn here may add or remove
    // children of this node.
    const std::vector<Handle<Node>>& children = getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->m_ZOrder < 0; ++child)
        (*child)->visit(renderer, transform, passed);
    draw(renderer, transform, tint);
    for (; child != children.end(); ++child) (*child)->visit(renderer, transform, passed);
}

Timeline& Node::timeline() {
    // Made on first use, so a node that never acts or schedules anything has no timeline.
    if (!m_Timeline) m_Timeline = std::make_unique<Timeline>(*this);
    return *m_Timeline;
}

void Node::runAction(ActionPtr action, int tag) {
    timeline().runAction(std::move(action), tag);
}

void Node::stopActionByTag(int tag) {
    timeline().stopActionByTag(tag);
}

void Node::stopAllActions() {
    timeline().stopAllActions();
}

std::size_t Node::getNumberOfRunningActions() const {
    // Reads the member directly, since timeline() would create one just to count nothing.
    return m_Timeline ? m_Timeline->actionCount() : 0;
}

void Node::scheduleUpdate() {
    timeline().setUpdating(true);
}

void Node::unscheduleUpdate() {
    timeline().setUpdating(false);
}

void Node::schedule(std::string key, float interval, std::function<void(float)> function) {
    timeline().schedule(std::move(key), interval, std::move(function));
}

void Node::unschedule(std::string_view key) {
    timeline().unschedule(key);
}

void Node::pause() {
    timeline().setPaused(true);
}

void Node::resume() {
    timeline().setPaused(false);
}

TouchListener* Node::addTouchListener(TouchListener listener) {
    // The listener has its own allocation, so the returned pointer stays valid when the vector
    // grows.
    return m_TouchListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

void Node::addKeyListener(KeyListener listener) {
    m_KeyListeners.push_back(std::move(listener));
}

}  // namespace vorla
