#pragma once

#include "engine/scene/Layer.h"

namespace vorla {

/// A layer filled with its colour, at its opacity.
class LayerColor : public Layer {
public:
    /// As large as the screen.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, Size size);

    bool initWithColor(Color4B color);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;
};

}  // namespace vorla
