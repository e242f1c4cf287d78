/*
 * Drives the game from SDL's events and a steady clock. Each pass of run measures the time gone
 * by, steps the director as often as the pacer asks, draws once, then sleeps in waitForEvents
 * until the next step is due or an event comes. Events go on to the dispatcher, the window or the
 * application. A quit event only sets m_Quitting, which run checks at the top of the next pass.
 */
#include "desktop/MainLoop.h"

#include <chrono>

#include "engine/core/FramePacer.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

using namespace vorla;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// Even in the background the loop wakes now and then, since a signal does not end the wait.
constexpr double kBackgroundNap = 0.5;

double secondsSince(Clock::time_point moment) {
    return std::chrono::duration<double>(Clock::now() - moment).count();
}

}  // namespace

void MainLoop::run() {
    Director* director = Director::getInstance();
    FramePacer pacer(director->getAnimationInterval());
    Clock::time_point last = Clock::now();
    while (!m_Quitting) {
        const Clock::time_point previous = std::exchange(last, Clock::now());
        // Called even while nothing is animating, so that a long stay in the background reaches
        // the pacer as short naps and not as one big jump on return.
        const int steps = pacer.advance(std::chrono::duration<double>(last - previous).count());
        if (steps > 0 && director->isAnimating()) {
            // Steps that are due together share one drawing: after three of them only the last
            // state is shown.
            for (int step = 0; step < steps; ++step) director->step();
            director->draw();
            m_Window.present();
        }
        // The pacer's figure counts from last, and stepping and drawing have used up some of it.
        // With 16 ms to go and 5 ms spent, the wait is 11 ms.
        waitForEvents(director->isAnimating() ? pacer.secondsUntilNextStep() - secondsSince(last)
                                              : kBackgroundNap);
    }
    m_Application.applicationWillTerminate();
    director->end();
}

void MainLoop::waitForEvents(double seconds) {
    SDL_Event event;
    // Rounds up, so that 0.4 ms becomes 1 and not a zero wait that would spin. An overdue step
    // gives 0, which still looks for events once.
    const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
    if (!SDL_WaitEventTimeout(&event, milliseconds)) return;
    do {
        handle(event);
    } while (SDL_PollEvent(&event));
}

// SDL reports a finger as the left mouse button too.
void MainLoop::handle(const SDL_Event& event) {
    EventDispatcher* input = EventDispatcher::getInstance();
    switch (event.type) {
        case SDL_QUIT: m_Quitting = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input->dispatchTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                 m_Window.toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            input->dispatchTouch(TouchPhase::Moved, m_Window.toDesign(event.motion.x, event.motion.y));
            break;
        // Keys act on release, so holding one down does not repeat it.
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: input->dispatchText(event.text.text); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& key) {
    EventDispatcher* input = EventDispatcher::getInstance();
    switch (key.keysym.sym) {
        case SDLK_ESCAPE: input->dispatchKey(KeyCode::Back); break;
        case SDLK_BACKSPACE: input->dispatchKey(KeyCode::Backspace); break;
        case SDLK_RETURN: input->dispatchKey(KeyCode::Enter); break;
        case SDLK_F11: m_Window.toggleFullscreen(); break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_Window.followSurface(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: EventDispatcher::getInstance()->dispatchKey(KeyCode::Home); break;
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
    }
}

void MainLoop::setInBackground(bool background) {
    // Maximising an ordinary window also asks for the foreground. Dropping requests that change
    // nothing makes the two application calls below strictly alternate.
    if (std::exchange(m_InBackground, background) == background) return;
    if (background) {
        m_Application.applicationDidEnterBackground();
    } else {
        m_Application.applicationWillEnterForeground();
    }
}

}  // namespace desktop
