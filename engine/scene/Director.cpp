/*
 * Advances the game step by step, with queued functions first, then the timelines, then a pending
 * scene change, and draws whichever scene is running.
 */
#include "engine/scene/Director.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Timeline.h"

namespace vorla {

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

void Director::step(float dt) {
    if (!m_Animating) return;

    Scheduler::getInstance()->runPending();
    Timeline::advanceAll(dt);
    // Emptying m_NextScene first lets onExit or onEnter ask for another scene, which then waits
    // for the next step.
    if (const Handle<Scene> next = std::exchange(m_NextScene, nullptr)) {
        dropRunningScene();
        m_RunningScene = next;
        next->onEnter();
    }
    drainAutoreleasePool();
}

void Director::draw() {
    if (!canDraw()) return;

    m_Renderer.beginFrame(*m_View);
    if (m_RunningScene) m_RunningScene->visit(m_Renderer, {}, {});
    m_Renderer.endFrame();
}

void Director::end() {
    m_NextScene = nullptr;
    dropRunningScene();
}

void Director::dropRunningScene() {
    if (m_RunningScene) m_RunningScene->onExit();
    m_RunningScene = nullptr;
    drainAutoreleasePool();
}

}  // namespace vorla
