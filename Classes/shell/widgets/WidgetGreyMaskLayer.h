#pragma once

#include "engine/scene/Layer.h"

/// Dims the whole screen under a dialog or a tutorial, and can leave one round spot lit.
class WidgetGreyMaskLayer : public vorla::Layer {
public:
    static WidgetGreyMaskLayer* create() { return vorla::create<WidgetGreyMaskLayer>(); }

    bool init() override;
    /// Replaces the plain dimming by one of `color` with a hole around `centre`. The hole is as wide as
    /// the first two points are apart along x.
    void SetLightArea(const vorla::Vec2* points, vorla::Vec2 centre, vorla::Color4B color);
};
