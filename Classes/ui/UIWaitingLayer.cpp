/*
 * Sets up a busy screen in init, which takes the touches first and then has initUI add a
 * translucent black sheet and, after it, a spinner that repeats forever.
 */
#include "ui/UIWaitingLayer.h"

#include "common/VisibleRect.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace vorla;

bool UIWaitingLayer::init() {
    if (!Layer::init()) return false;
    swallowTouches();
    initUI();
    return true;
}

void UIWaitingLayer::initUI() {
    addChild(LayerColor::create({0, 0, 0, 100}));
    Sprite* spinner = Sprite::create();
    spinner->runAction(act::forever(VisibleRect::createAnimate("Waiting_%d.png", 1, 8, 1.0f / 12)));
    spinner->setPosition(VisibleRect::center());
    addChild(spinner);
}
