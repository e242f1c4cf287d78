#pragma once

#include "engine/host/Application.h"

/// The game's answers to the app's life: the launch, the background and the foreground.
///
/// The launch may run more than once in a process. It opens no database; the first loading screen does.
class AppDelegate : public vorla::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
