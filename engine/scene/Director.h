#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"

namespace vorla {

/// Runs the current scene on the view. The host owns the loop and calls `step` and `draw`.
class Director {
public:
    static Director* getInstance();

    /// Null until the host or the launch has set one.
    View* getView() const { return m_View.get(); }
    void setView(std::unique_ptr<View> view) { m_View = std::move(view); }
    bool canDraw() const { return m_View && m_View->canDraw(); }

    /// In points. Under the fixed-height policy the whole design space is visible.
    Size getWinSize() const { return m_View ? m_View->getDesignResolutionSize() : Size{}; }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    /// The pixels for each point of a picture for which the package declares nothing else.
    void setContentScaleFactor(float factor) { m_ContentScale = factor; }
    float getContentScaleFactor() const { return m_ContentScale; }

    /// The seconds of one step.
    void setAnimationInterval(float seconds) { m_Interval = seconds; }
    float getAnimationInterval() const { return m_Interval; }

    /// While stopped, `step` does nothing and the host may sleep.
    void stopAnimation() { m_Animating = false; }
    void startAnimation() { m_Animating = true; }
    bool isAnimating() const { return m_Animating; }

    /// The scene takes over at the end of the step: the old one exits, then the new one enters.
    void replaceScene(Scene* scene) { m_NextScene = scene; }
    void runWithScene(Scene* scene) { replaceScene(scene); }
    Scene* getRunningScene() const { return m_RunningScene; }
    /// A scene that is about to be replaced gets no new touches or keys.
    bool isChangingScene() const { return m_NextScene != nullptr; }

    /// One frame of the game: handed-over functions, actions, updates, timers, the scene change.
    void step(float dt);
    void step() { step(m_Interval); }

    /// Draws the running scene, if the view can draw.
    void draw();
    const Renderer& getRenderer() const { return m_Renderer; }

    /// Lets the running scene exit, before the process ends.
    void end();

private:
    void dropRunningScene();

    std::unique_ptr<View> m_View;
    Renderer m_Renderer;
    Handle<Scene> m_RunningScene;
    Handle<Scene> m_NextScene;
    float m_ContentScale = 1;
    float m_Interval = 1.0f / 60;
    bool m_Animating = true;
};

}  // namespace vorla
