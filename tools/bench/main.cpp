// Prints one "name value" line for each figure. Each group of figures runs in a process of its own,
// since the game's singletons live as long as the process; both sides of a ratio share one.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include <thread>

#include "BusyLevel.h"
#include "Launch.h"
#include "Measure.h"
#include "Sprites.h"
#include "data/Globals.h"
#include "engine/core/Console.h"
#include "engine/core/FramePacer.h"
#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "game/GameScene.h"
#include "game/GameState.h"
#include "harness/Harness.h"
#include "harness/RecordingHost.h"
#include "offscreen/OffscreenView.h"
#include "player/Player.h"
#include "shell/AppDelegate.h"
#include "shell/SceneFlow.h"

using namespace vorla;

namespace {

namespace fs = std::filesystem;

constexpr int kBusyBalls = 150;
constexpr int kFewBalls = 50;
constexpr int kManyBalls = 400;
/// Rows of each path: the busy level's road covers the screen about as much as a real level's does; the
/// long one, the same for all counts, holds the most balls.
constexpr int kBusyRows = 4;
constexpr int kLongRows = 9;
constexpr int kMeasuredFrames = 240;
constexpr int kRollingFrames = 120;
constexpr int kFillFrames = 100;
constexpr int kSprites = 5000;
constexpr int kLevelSwitches = 200;
constexpr int kEarlySwitch = 20;
constexpr int kBossLevel = 20;
/// Launches of the real game, each on an empty save folder; the first is timed on its own as well.
constexpr int kLaunches = 5;

/// Frames of a level with a player who shoots as often as the cannon allows: shots and explosions.
/// Each pass is one frame; the player's turn comes before it and is not timed.
struct PlayedFrames {
    double medianSeconds = 0;  ///< Of the step, or when drawn, of the frame drawn and finished after it.
    int mostDrawCalls = 0;
    int fewestBalls = 0;
};

PlayedFrames playFrames(const std::string& name, GameScene& scene, bool drawn) {
    Director& director = *Director::getInstance();
    Player player(scene, Skill::Expert, 1);
    PlayedFrames frames{.fewestBalls = bench::chainBalls(scene)};
    frames.medianSeconds =
        bench::medianSeconds(name, kMeasuredFrames, kMeasuredFrames / 2, [&](benchmark::State& state) {
            if (gameState != GameState::Playing)
                return bench::skipPass(state, "the busy level ended too soon");
            player.act();
            if (drawn) director.step();
            for (auto _ : state) {
                if (drawn) {
                    director.draw();
                    bench::finishDrawing();
                } else {
                    director.step();
                }
            }
            frames.fewestBalls = std::min(frames.fewestBalls, bench::chainBalls(scene));
            frames.mostDrawCalls = std::max(frames.mostDrawCalls, director.getRenderer().getDrawCalls());
        });
    return frames;
}

/// Clearing the screen and drawing one textured quad over all of it.
double fillSeconds() {
    const View& view = *Director::getInstance()->getView();
    const Size screen = view.getDesignResolutionSize();
    const int width = static_cast<int>(screen.width);
    const int height = static_cast<int>(screen.height);
    const Handle<Texture> texture = make<Texture>(
        Image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)}, 1.0f);
    const Color4B white{255, 255, 255, 255};
    const Quad quad{Vertex{{0, 0}, {0, 1}, white}, Vertex{{screen.width, 0}, {1, 1}, white},
                    Vertex{{screen.width, screen.height}, {1, 0}, white},
                    Vertex{{0, screen.height}, {0, 0}, white}};
    Renderer renderer;
    return bench::medianSeconds("fill", kFillFrames, kFillFrames, [&](benchmark::State& state) {
        for (auto _ : state) {
            renderer.beginFrame(view);
            renderer.addQuad(texture.get(), quad);
            renderer.endFrame();
            bench::finishDrawing();
        }
    });
}

void busyLevel(const std::string& saveFolder) {
    const Harness game({.saveFolder = saveFolder, .draws = true});
    GameScene& scene = bench::startBusyLevel(kBusyBalls, kBusyRows);

    const std::uint64_t before = bench::allocationCount();
    Harness::step(kRollingFrames);
    if (gameState != GameState::Playing) throw std::runtime_error("the busy level ended while rolling");
    bench::print("allocations_per_step",
                 static_cast<double>(bench::allocationCount() - before) / kRollingFrames);

    const PlayedFrames frames = playFrames("busy_frame", scene, true);
    bench::print("busy_balls_fewest", frames.fewestBalls);
    bench::print("draw_calls", frames.mostDrawCalls);
    const double frame = frames.medianSeconds;
    const double fill = fillSeconds();
    bench::print("frame_ms", frame * 1e3);
    bench::print("fill_ms", fill * 1e3);
    bench::print("frame_vs_fill", frame / fill);
}

/// Steps without drawing: of the busy level, and of the long paths with few balls and with many.
void stepGrowth(const std::string& saveFolder) {
    const Harness game({.saveFolder = saveFolder});
    const double busy = playFrames("step", bench::startBusyLevel(kBusyBalls, kBusyRows), false).medianSeconds;
    bench::print("step_us", busy * 1e6);
    std::map<int, double> stepSeconds;
    for (const int balls : {kFewBalls, kManyBalls}) {
        GameScene& scene = bench::startBusyLevel(balls, kLongRows);
        stepSeconds[balls] = playFrames("step/" + std::to_string(balls), scene, false).medianSeconds;
    }
    bench::print("step_growth", stepSeconds[kManyBalls] / stepSeconds[kFewBalls]);
}

void sprites(const std::string& saveFolder) {
    const Harness game({.saveFolder = saveFolder, .draws = true});
    const double ours = bench::spriteFrameSeconds(kSprites);
    const double theirs = bench::sdlFrameSeconds(kSprites);
    bench::print("sprites_ms", ours * 1e3);
    bench::print("sprites_sdl_ms", theirs * 1e3);
    bench::print("sprites_vs_sdl", ours / theirs);
}

/// Steps at 60 a second, as the desktop's loop does, drawing after each round, until the scene shows;
/// gives the seconds that took.
double pacedUntilShowing(const std::string& sceneName) {
    Director& director = *Director::getInstance();
    FramePacer pacer(director.getAnimationInterval());
    const bench::Clock::time_point start = bench::Clock::now();
    for (bench::Clock::time_point last = start; !Harness::isShowing(sceneName);) {
        const bench::Clock::time_point previous = std::exchange(last, bench::Clock::now());
        const int steps = pacer.advance(std::chrono::duration<double>(last - previous).count());
        for (int step = 0; step < steps && !Harness::isShowing(sceneName); ++step) director.step();
        if (steps > 0) {
            director.draw();
            bench::finishDrawing();  // As a display would at the end of each frame.
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.secondsUntilNextStep()));
        if (bench::secondsSince(start) > 60) throw std::runtime_error("waited in vain for " + sceneName);
    }
    return bench::secondsSince(start);
}

/// The real game's first launch on an empty save folder, before any other group has warmed anything,
/// then the median of a few more.
void launches(const std::string& saveFolder) {
    const std::string whyNot = bench::dropPageCache();
    bench::note(whyNot.empty() ? "the page cache was dropped before the first launch"
                               : "the page cache could not be dropped before the first launch: " + whyNot);
    std::vector<double> pictures;
    std::vector<double> titles;
    bool silent = false;
    for (int number = 1; number <= kLaunches; ++number) {
        const std::string folder = saveFolder + "launch" + std::to_string(number) + "/";
        fs::create_directory(folder);
        const bench::Launch launch = bench::launchGame(folder);
        if (number == 1) {
            bench::print("first_picture_s", launch.firstPicture);
            bench::print("launch_to_title_s", launch.title);
        }
        pictures.push_back(launch.firstPicture);
        titles.push_back(launch.title);
        silent = silent || launch.silent;
    }
    bench::note(silent ? "the game found no sound device and played in silence"
                       : "the game played its sound on the machine's default device");
    const auto median = [](std::vector<double>& values) {
        std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
        return values[values.size() / 2];
    };
    bench::print("first_picture_median_s", median(pictures));
    bench::print("launch_to_title_median_s", median(titles));
}

/// A first launch on an empty save folder in this process, as the harness does it but watching every
/// frame: the start of the memory figures, and of the title's loading screen.
struct FirstLaunch {
    explicit FirstLaunch(const std::string& saveFolder) {
        FileUtils::getInstance()->setPackageRoot(TAVO_PACKAGE_DIR);
        FileUtils::getInstance()->setWritablePath(saveFolder);
        Host::install(std::make_unique<RecordingHost>());
        Director::getInstance()->setView(std::make_unique<OffscreenView>(Size{1365, 768}));
        Application& application = game;
        if (!application.applicationDidFinishLaunching()) throw std::runtime_error("the game did not launch");
        for (int frame = 1; Director::getInstance()->getRenderer().getDrawCalls() == 0; ++frame) {
            Director::getInstance()->step();
            Director::getInstance()->draw();
            bench::finishDrawing();
            if (frame > 60 * 60) throw std::runtime_error("the launch shows nothing");
        }
        loading = pacedUntilShowing("UIHomeScene");
    }
    ~FirstLaunch() { Director::getInstance()->end(); }

    AppDelegate game;
    double loading = 0;  ///< From the loading screen's first picture.
};

/// Levels from all over the campaign, in turn: switches 20 and 200 lead to the same one.
int levelOfSwitch(int number) {
    constexpr int kLevels[] = {1, 19, 38, 56, 75, 93, 112, 130, 149, 184};
    return kLevels[number % std::size(kLevels)];
}

void switchToLevel(int level) {
    scene_num = level;
    Director::getInstance()->replaceScene(GoToGameScene(level));
}

void memoryAndLoading(const std::string& saveFolder) {
    const FirstLaunch launch(saveFolder);

    // Each loading screen counts from its first picture.
    double longestLoading = launch.loading;
    Director::getInstance()->replaceScene(GoToMapScene());
    longestLoading = std::max(longestLoading, pacedUntilShowing("UIMapScene"));
    for (const int level : {levelOfSwitch(0), levelOfSwitch(1), levelOfSwitch(2), kBossLevel}) {
        switchToLevel(level);
        longestLoading = std::max(longestLoading, pacedUntilShowing("GameScene"));
    }
    // Back the way a player goes: each screen loads its pictures anew.
    Director::getInstance()->replaceScene(GoToMapScene());
    longestLoading = std::max(longestLoading, pacedUntilShowing("UIMapScene"));
    Director::getInstance()->replaceScene(GoToHomeScene());
    longestLoading = std::max(longestLoading, pacedUntilShowing("UIHomeScene"));
    bench::print("loading_longest_s", longestLoading);
    bench::print("peak_rss_mb", bench::peakResidentMegabytes());

    double early = 0;
    for (int number = 1; number <= kLevelSwitches; ++number) {
        switchToLevel(levelOfSwitch(number));
        Harness::stepUntil("the level",
                           [] { return Harness::isShowing("GameScene") && GameScene::shared(); });
        Harness::step(10);
        Director::getInstance()->draw();
        // The software renderer lets go of a deleted texture only once the frames that used it are done.
        bench::finishDrawing();
        if (number == kEarlySwitch) early = bench::residentMegabytes();
    }
    bench::print("rss_growth", bench::residentMegabytes() / early);
}

/// In the order in which they run: the launch first, while nothing of the game is in memory.
const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kGroups{
    {"launch", launches},
    {"busy", busyLevel},
    {"growth", stepGrowth},
    {"sprites", sprites},
    {"memory", memoryAndLoading}};

bool isGroup(const char* name) {
    return std::ranges::any_of(kGroups, [&](const auto& group) { return group.first == name; });
}

bool runInChild(const std::string& name, const std::function<void(const std::string&)>& group) {
    std::string folder = fs::temp_directory_path() / "tavo-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            group(folder + "/");
        } catch (const std::exception& error) {
            std::cerr << "tavo-bench: " << name << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    if (WIFSIGNALED(status))
        std::cerr << "tavo-bench: " << name << ": " << strsignal(WTERMSIG(status)) << '\n';
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The game's own lines would drown the figures; its errors still show.
    console::setSink([](console::Level level, std::string_view line) {
        if (level == console::Level::Error) std::cerr << line << '\n';
    });
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || !std::all_of(argv + 1, argv + argc, isGroup))) {
        std::cout << "usage: tavo-bench [launch|busy|growth|sprites|memory]...\n"
                     "Prints one \"name value\" line for each figure, with no arguments of all groups, in\n"
                     "that order, and a line that starts with \"# \" for each note on how they were taken.\n";
        return argc > 1 && std::strcmp(argv[1], "--help") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // The library's own flags stay out: each figure fixes how its work is repeated.
    int benchmarkArguments = 1;
    benchmark::Initialize(&benchmarkArguments, argv);
    bool succeeded = true;
    for (const auto& [name, group] : kGroups) {
        if (argc > 1 && std::find(argv + 1, argv + argc, name) == argv + argc) continue;
        succeeded = runInChild(name, group) && succeeded;
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
