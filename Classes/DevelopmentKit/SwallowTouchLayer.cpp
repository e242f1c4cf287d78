#include "DevelopmentKit/SwallowTouchLayer.h"

#include <functional>

using namespace vorla;

SwallowTouchLayer* SwallowTouchLayer::create(Size size) {
    SwallowTouchLayer* layer = create();
    if (layer) layer->setContentSize(size);
    return layer;
}

bool SwallowTouchLayer::init(Color4B color) {
    if (!initWithColor(color)) return false;
    m_Listener = addTouchListener({.swallow = true,
                                   .onBegan = std::bind_front(&SwallowTouchLayer::OnTouchBegan, this),
                                   .onMoved = std::bind_front(&SwallowTouchLayer::OnTouchMove, this),
                                   .onEnded = std::bind_front(&SwallowTouchLayer::OnTouchEnd, this),
                                   .onCancelled = {}});
    return true;
}

bool SwallowTouchLayer::OnTouchBegan(const Touch& touch) {
    m_Listener->swallow = !Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.location));
    return true;
}
