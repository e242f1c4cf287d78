#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// Adds a node to a parent at a position, and hands it back.
template <class T>
T* place(vorla::Node& parent, T* node, vorla::Vec2 position, int zOrder = 0) {
    node->setPosition(position);
    parent.addChild(node, zOrder);
    return node;
}

inline vorla::Sprite* placeSprite(vorla::Node& parent, const std::string& frameName, vorla::Vec2 position,
                                  int zOrder = 0) {
    return place(parent, vorla::Sprite::createWithSpriteFrameName(frameName), position, zOrder);
}

/// Keeps a child at fractions of its parent's size.
template <class T>
T* pin(vorla::Node& parent, T* node, vorla::Vec2 fraction, int zOrder = 0) {
    node->setNormalizedPosition(fraction);
    parent.addChild(node, zOrder);
    return node;
}
