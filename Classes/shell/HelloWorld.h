#pragma once

#include "engine/scene/Scene.h"

class UILoadingLayer;

/// The relay scene's loading layer while it waits; otherwise null.
inline UILoadingLayer* uiloadingLayerInHello = nullptr;

/// The relay between two levels that need the same resources. It loads nothing, runs the loading bar
/// and starts the level in `scene_num`.
class HelloWorld : public vorla::Layer {
public:
    static vorla::Scene* createScene();

    ~HelloWorld() override;
    bool init() override;
    void update(float dt) override;
    /// Starts the level now.
    void delayProcessSchedual(float dt);

private:
    UILoadingLayer* m_Loading = nullptr;
};
