/*
 * Shows a loading bar that is full from the start, waits for its animation to finish and then
 * replaces the scene with the game.
 */
#include "shell/HelloWorld.h"

#include "engine/scene/Director.h"
#include "game/GameScene.h"
#include "shell/UILoadingLayer.h"

using namespace vorla;

Scene* HelloWorld::createScene() {
    return Scene::createWith(vorla::create<HelloWorld>());
}

HelloWorld::~HelloWorld() {
    // Another relay may have put its own layer in the global by now, so it is cleared only if it
    // still points to this one.
    if (uiloadingLayerInHello == m_Loading) uiloadingLayerInHello = nullptr;
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    uiloadingLayerInHello = m_Loading = UILoadingLayer::create();
    m_Loading->setCompleteProgress(UILoadingLayer::kFull);
    addChild(m_Loading);
    scheduleUpdate();
    return true;
}

void HelloWorld::update(float dt) {
    if (!m_Loading->getTimerToComplete()) return;
    delayProcessSchedual(dt);
    unscheduleUpdate();
    uiloadingLayerInHello = nullptr;
}

void HelloWorld::delayProcessSchedual(float) {
    Director::getInstance()->replaceScene(GameScene::createScene());
}
