#include "DevelopmentKit/TouchHelper.h"

using namespace vorla;

TouchListener* Vorla_AddTouchSwallow(Layer* layer) {
    return layer->swallowTouches();
}

void Vorla_SwitchParentNode(Node* node, Node* newParent, int zOrder) {
    const Node* parent = node->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    const Handle<Node> keepAlive = node;
    node->removeFromParent(false);
    newParent->addChild(node);
    node->setPosition(newParent->convertToNodeSpace(world));
    if (zOrder != kKeepZOrder) node->setLocalZOrder(zOrder);
}
