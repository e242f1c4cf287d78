#include "shell/layout/Alignment.h"

using namespace vorla;

namespace alignment {
namespace {

float extent(Size size, Axis axis) {
    return size.at({1, 1}).dot(axis);
}

float low(const Node* node, Axis axis) {
    return node->getBoundingBox().origin.dot(axis);
}

float high(const Node* node, Axis axis) {
    return node->getBoundingBox().at({1, 1}).dot(axis);
}

void shift(Node* node, Axis axis, float distance) {
    node->setPosition(node->getPosition() + axis * distance);
}

void alignCorners(const Nodes& nodes, Axis axis, Vec2 corner) {
    if (nodes.empty()) return;
    const Node* parent = nodes.front()->getParent();
    const Rect reference =
        nodes.size() == 1 ? Rect({}, parent->getContentSize()) : nodes.front()->getBoundingBox();
    const Vec2 world = parent->convertToWorldSpace(reference.at(corner));
    for (Node* node : nodes)
        shift(node, axis,
              (node->getParent()->convertToNodeSpace(world) - node->getBoundingBox().at(corner)).dot(axis));
}

}  // namespace

void centre(const Nodes& nodes, Axis axis) {
    if (nodes.empty()) return;
    const Node *lower = nodes.front(), *upper = nodes.back();
    if (low(lower, axis) > low(upper, axis)) std::swap(lower, upper);
    const float room = extent(nodes.front()->getParent()->getContentSize(), axis);
    const float distance = (room - low(lower, axis) - high(upper, axis)) / 2;
    for (Node* node : nodes) shift(node, axis, distance);
}

void distribute(const Nodes& nodes, Axis axis) {
    if (nodes.size() < 3) return;
    const Node *first = nodes.front(), *last = nodes.back();
    const bool descending = low(first, axis) > low(last, axis);
    const auto near = descending ? high : low;
    const auto far = descending ? low : high;
    const float direction = descending ? -1 : 1;

    float room = (near(last, axis) - near(first, axis)) * direction + high(last, axis) - low(last, axis);
    for (const Node* node : nodes) room -= extent(node->getContentSize(), axis);
    const float gap = room / static_cast<float>(nodes.size() - 1);
    if (gap <= 0) return;
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i)
        shift(nodes[i], axis, far(nodes[i - 1], axis) + gap * direction - near(nodes[i], axis));
}

void lowEdges(const Nodes& nodes, Axis axis) {
    alignCorners(nodes, axis, {0, 0});
}

void highEdges(const Nodes& nodes, Axis axis) {
    alignCorners(nodes, axis, {1, 1});
}

}  // namespace alignment
