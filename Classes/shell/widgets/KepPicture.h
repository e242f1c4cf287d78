#pragma once

#include "engine/scene/Sprite.h"

/// Adds a sprite of a frame or a file to a widget, with its bottom left in the widget's origin.
inline vorla::Sprite* addKepPicture(vorla::Node& widget, const std::string& name, bool fromFrameCache,
                                    vorla::Vec2 anchor) {
    auto* sprite =
        fromFrameCache ? vorla::Sprite::createWithSpriteFrameName(name) : vorla::Sprite::createWithFile(name);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(sprite->getContentSize().at(anchor));
    widget.addChild(sprite);
    return sprite;
}
