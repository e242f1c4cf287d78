/*
 * Starts the game from the command line. main reads the options, sets up the console, checks that
 * the game's files are there and locks the save folder before play opens anything. play then
 * creates the window, installs the host and the speakers, launches the game and stays in the main
 * loop until the player quits. A failure on the way goes through fail, which prints the reason and
 * gives the exit status.
 */
#include <fcntl.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>

#include "BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Console.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/AppDelegate.h"

using namespace vorla;

namespace {

struct Options {
    int width = 1366;
    int height = 768;
    bool fullscreen = false;
    bool verbose = false;
    std::string saveDir;
};

int fail(const std::string& reason) {
    std::fprintf(stderr, "tavo: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

// Needs exactly two matches: 1280x720p also fills rest and gives three, 1280 gives one, and so
// does 12800x720, since the width stops after four digits, where an x must follow.
void readSize(const std::string& text, Options& options) {
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &options.width, &options.height, &rest) != 2 ||
        std::min(options.width, options.height) < 100) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
    }
}

/// Gives the exit status when there is nothing more to do.
std::optional<int> readOptions(int argc, char** argv, Options& options) {
    CLI::App flags("Tavo, a ball-chain shooting game");
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options); }, "The window's size")
        ->type_name("WxH");
    flags.add_flag("--fullscreen", options.fullscreen, "Start in full screen; F11 switches");
    flags.add_option("--save-dir", options.saveDir, "Where to keep the progress")->type_name("DIR");
    flags.add_flag("--verbose", options.verbose, "Show the console log");
    flags.set_version_flag("--version", std::string("tavo ") + BuildSettings::kVersion);
    // CLI::Success is itself a ParseError, so it must be caught first. It stands for requests such
    // as --help and --version, which print their text and end the run without a failure.
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(error.what());
    }
    return std::nullopt;
}

/// Without a display SDL falls back to drivers that show nothing; those count only when asked for.
bool startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
    // play prints SDL's current error, so the reason is left there.
    SDL_SetError("no display was found");
    return false;
}

int play(const Options& options) {
    AppDelegate game;
    Application& application = game;
    // Window::open reads the context attributes, so they are settled before it runs.
    application.initGLContextAttrs();
    auto opened =
        startVideo() ? desktop::Window::open(options.width, options.height, options.fullscreen) : nullptr;
    if (!opened) return fail(format("cannot open a window: %s", SDL_GetError()));

    // Taken before the move, which leaves opened empty.
    desktop::Window& window = *opened;
    Director::getInstance()->setView(std::move(opened));
    Host::install(std::make_unique<desktop::DesktopHost>());
    audio::setDevice(openSpeakers());
    if (!application.applicationDidFinishLaunching()) return fail("the game did not launch");

    desktop::MainLoop(application, window).run();
    // The window is let go before SDL_Quit shuts down the video system that it belongs to.
    audio::setDevice(nullptr);
    Director::getInstance()->setView(nullptr);
    SDL_Quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> status = readOptions(argc, argv, options)) return *status;
    console::setSink([verbose = options.verbose](console::Level level, std::string_view line) {
        if (verbose || level == console::Level::Error) std::cerr << line << '\n';
    });

    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist("densities.txt"))
        return fail("the game's package is missing from " + files->getPackageRoot());

    if (!options.saveDir.empty()) files->setWritablePath(options.saveDir);
    const std::string& saves = files->getWritablePath();
    FileUtils::createDirectory(saves);
    // The lock lasts as long as this descriptor, so it must stay in scope until play returns. The
    // system drops it if the process dies, so a crash leaves no stale lock.
    const FileDescriptor lock(::open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) return fail(format("cannot use %s for saves: %s", saves.c_str(), std::strerror(errno)));
    // Only a lock held elsewhere stops the start. If flock fails for another reason, as on a file
    // system without locks, the game runs without one.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return fail("another Tavo is already running on " + saves);
    }
    return play(options);
}
