#pragma once

#include "desktop/Window.h"
#include "engine/host/Application.h"

namespace desktop {

/// Feeds the window's events to the game, and steps and draws it at its own pace until the player quits.
/// It sleeps between steps, and for as long as the window is minimised.
class MainLoop {
public:
    MainLoop(vorla::Application& application, Window& window)
        : m_Application(application), m_Window(window) {}

    void run();

private:
    void waitForEvents(double seconds);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    void setInBackground(bool background);

    vorla::Application& m_Application;
    Window& m_Window;
    bool m_Quitting = false;
    bool m_InBackground = false;
};

}  // namespace desktop
