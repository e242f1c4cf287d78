/*
 * Takes the window size once, when the layer is built, and has it scale and turn about its middle.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace vorla {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(anchor::kMiddle);
    Node::setContentSize(Director::getInstance()->getWinSize());
}

TouchListener* Layer::swallowTouches() {
    return addTouchListener({.swallow = true, .onBegan = [](const Touch&) { return true; }});
}

}  // namespace vorla
