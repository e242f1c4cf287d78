/*
 * Fills the content rectangle with the node's ordinary colour and opacity, so setColor and
 * setOpacity also work on the fill.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace vorla {

LayerColor* LayerColor::create(Color4B color) {
    auto* layer = make<LayerColor>();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color4B color, Size size) {
    LayerColor* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool LayerColor::initWithColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    // The colour above is passed without its alpha, which becomes the node's opacity instead.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    renderer.addRect(transform, {{}, getContentSize()}, vertexColor(tint, Blend::Normal));
}

}  // namespace vorla
