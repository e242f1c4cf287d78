/*
 * Asks whether to quit while staying open to stop signals. playerWantsToQuit keeps a BoxWatcher
 * alive around SDL's blocking call; the watcher puts in its own signal handler and runs a thread
 * that sleeps on a pipe. A signal sets stopRequested and writes a byte, on which the thread kills
 * the processes started since the watcher was made. The handler gets no context, so it shares
 * file-level variables with the rest, and only one watcher may live at a time.
 */
#include "desktop/QuitQuestion.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Console.h"

namespace desktop {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT};
constexpr char kStop = 's';
constexpr char kAnswered = 'a';

volatile std::sig_atomic_t stopRequested = 0;
int wakeWatcher = -1;

// A signal handler may do very little, so this only sets a flag and writes a byte; the scan of
// /proc, which allocates memory, is left to the thread.
void requestStop(int /*signal*/) {
    stopRequested = 1;
    const char byte = kStop;
    [[maybe_unused]] const ssize_t ignored = write(wakeWatcher, &byte, 1);
}

/// The processes that this one has started.
std::set<pid_t> children() {
    std::set<pid_t> found;
    const pid_t self = getpid();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process may end between the listing and this read.
        if (!std::getline(stat, line)) continue;
        // The name in brackets may hold spaces and brackets of its own; the state and the parent follow.
        const std::size_t nameEnd = line.rfind(')');
        // In "812 (a) b) S 77" the last bracket is the one before S, so the scan reads the state S
        // and the parent 77.
        char state = 0;
        pid_t parent = 0;
        if (nameEnd != std::string::npos &&
            std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &parent) == 2 && parent == self)
            found.insert(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

/// While it lives, a stop request ends the processes started meanwhile, which show the box. They have
/// inherited SDL's handlers, which would hold the request back, so they are killed.
class BoxWatcher {
public:
    BoxWatcher() : m_Before(children()) {
        stopRequested = 0;
        int ends[2];
        // Without a pipe m_Write stays -1: the box opens unwatched, the old handlers stay, and the
        // destructor has nothing to undo.
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        m_Read = ends[0];
        wakeWatcher = m_Write = ends[1];
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        // The pipe must exist before the handler that writes to it. A byte sent before the thread
        // starts simply waits there.
        for (std::size_t index = 0; index < std::size(kStopSignals); ++index)
            sigaction(kStopSignals[index], &action, &m_Previous[index]);
        m_Thread = std::thread([this] { watch(); });
    }

    ~BoxWatcher() {
        if (m_Write < 0) return;
        // The old handlers come back first, so that requestStop cannot write to a closed pipe. The
        // join comes before the closing, since the thread reads from the pipe until it gets
        // kAnswered.
        for (std::size_t index = 0; index < std::size(kStopSignals); ++index)
            sigaction(kStopSignals[index], &m_Previous[index], nullptr);
        const char byte = kAnswered;
        [[maybe_unused]] const ssize_t ignored = write(m_Write, &byte, 1);
        m_Thread.join();
        wakeWatcher = -1;
        close(m_Read);
        close(m_Write);
    }

    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

private:
    void watch() const {
        for (;;) {
            char byte = 0;
            const ssize_t got = read(m_Read, &byte, 1);
            // The handlers are set without SA_RESTART, so a signal taken on this thread interrupts
            // the read.
            if (got < 0 && errno == EINTR) continue;
            if (got != 1 || byte == kAnswered) return;
            for (const pid_t child : children()) {
                if (!m_Before.contains(child)) kill(child, SIGKILL);
            }
        }
    }

    const std::set<pid_t> m_Before;
    int m_Read = -1;
    int m_Write = -1;
    struct sigaction m_Previous[std::size(kStopSignals)]{};
    std::thread m_Thread;
};

}  // namespace

std::string whyNoMessageBox() {
    return std::string(SDL_GetError()) +
           "; on X, SDL's message boxes need the X server's core fonts, such as Debian's xfonts-base";
}

bool playerWantsToQuit(const char* title) {
    // A request that came just before is already among SDL's events.
    SDL_PumpEvents();
    // The main loop will end on that event anyway, so no box is opened.
    if (SDL_HasEvent(SDL_QUIT)) return false;

    enum Choice { kStay, kQuit };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kQuit, "Quit"}};
    const SDL_MessageBoxData question{SDL_MESSAGEBOX_INFORMATION,
                                      SDL_GL_GetCurrentWindow(),
                                      title,
                                      "Leave the game?",
                                      std::size(buttons),
                                      buttons,
                                      nullptr};
    int choice = kStay;
    bool shown = false;
    {
        // Its scope closes before stopRequested is read, so by then the thread has ended and the
        // old handlers are back.
        const BoxWatcher watcher;
        shown = SDL_ShowMessageBox(&question, &choice) == 0;
    }
    // Tested before shown, since a killed box may look like one that could not be shown, and that
    // case returns true.
    if (stopRequested) {
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
        return false;
    }
    if (!shown) {
        // Without a box the back key would do nothing at all, and the progress is saved as it changes.
        vorla::console::error(
            "tavo: leaving without asking, since no message box can be shown (%s); the progress "
            "is saved",
            whyNoMessageBox().c_str());
        return true;
    }
    return choice == kQuit;
}

}  // namespace desktop
