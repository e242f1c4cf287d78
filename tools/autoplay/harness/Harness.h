#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "harness/RecordingHost.h"
#include "shell/AppDelegate.h"

class GameScene;
class OffscreenView;

/// The real game without a window: launched on a save folder, stepped by hand and driven by touches.
///
/// The game's singletons live as long as the process, so a process has one harness. Whatever does not
/// come about in time throws.
class Harness {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Settings {
        std::string saveFolder;
        std::string packageFolder;  ///< Empty for the package of the build.
        std::uint32_t seed = 1;
        vorla::Size size{1365, 768};
        bool draws = false;  ///< Needed for pictures.
    };

    /// Returns on the title screen.
    explicit Harness(const Settings& settings);
    ~Harness();

    RecordingHost& host() const { return *m_Host; }

    static void step(int frames = 1);
    static void stepUntil(const std::string& what, const std::function<bool()>& isReached);
    static bool isShowing(const std::string& sceneName);
    static void waitForScene(const std::string& name);

    static void drag(vorla::Vec2 from, vorla::Vec2 to);
    /// A drag that takes its time, and so flings nothing.
    static void slide(vorla::Vec2 from, vorla::Vec2 to);
    static void pressBack();
    static void tap(vorla::Vec2 point) { drag(point, point); }
    static void tap(const vorla::Node& node) { tap(centerOf(node)); }
    static vorla::Vec2 centerOf(const vorla::Node& node);

    /// The first visible node of the running scene that fits, or null.
    static vorla::Node* find(const std::function<bool(vorla::Node&)>& fits);
    static vorla::Node* find(const std::string& name);

    /// Shows the map, which fills the chapter list, then starts a level itself, open or not.
    static GameScene& goToLevel(int level);

    void savePicture(const std::string& path) const;

private:
    AppDelegate m_Game;
    RecordingHost* m_Host = nullptr;
    OffscreenView* m_Display = nullptr;
};
