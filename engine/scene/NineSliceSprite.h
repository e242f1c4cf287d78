#pragma once

#include "engine/scene/Sprite.h"

namespace vorla {

/// A sprite that fills its content size by stretching the middle third of its picture on each axis.
class NineSliceSprite : public Sprite {
public:
    /// One without a picture.
    static NineSliceSprite* create();
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;
};

}  // namespace vorla
