/*
 * Covers the screen with black at 153 of 255, which is 60 percent, and can swap that for a
 * coloured layer with a round hole cut by a stencil.
 */
#include "shell/widgets/WidgetGreyMaskLayer.h"

#include <array>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"

using namespace vorla;

namespace {

constexpr int kDimmingTag = 1000;

DrawNode* createDisc(float radius) {
    constexpr int kCorners = 200;
    std::array<Vec2, kCorners> corners;
    // The corners lie 1.8 degrees apart, close enough to look round.
    for (int k = 0; k < kCorners; ++k) corners[k] = Vec2::fromAngle(2 * kPi * k / kCorners) * radius;
    DrawNode* disc = DrawNode::create();
    disc->drawPolygon(corners, {1, 0, 0, 1});
    return disc;
}

}  // namespace

bool WidgetGreyMaskLayer::init() {
    if (!Layer::init()) return false;
    addChild(LayerColor::create({0, 0, 0, 153}), 0, kDimmingTag);
    return true;
}

void WidgetGreyMaskLayer::SetLightArea(const Vec2* points, Vec2 centre, Color4B color) {
    // Left in place, the plain dimming would darken the hole as well.
    removeChildByTag(kDimmingTag);

    // Reads two points, the right one second: x values of 100 and 260 give a radius of 80.
    DrawNode* hole = createDisc(std::trunc((points[1].x - points[0].x) / 2));
    hole->setPosition(centre);

    ClippingNode* clipping = ClippingNode::create();
    clipping->addChild(LayerColor::create(color));
    clipping->setStencil(hole);
    // Inverted, the stencil lets the colour show outside the disc instead of inside.
    clipping->setInverted(true);
    addChild(clipping);
}
