#pragma once

namespace vorla {

/// The game as its host sees it: the callbacks of an app's life. The one instance registers itself.
class Application {
public:
    /// Null before one exists.
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Called before the view exists; answers through `View::setContextAttributes`.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationWillTerminate() {}
};

}  // namespace vorla
