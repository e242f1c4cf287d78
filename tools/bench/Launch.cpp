/*
 * Times a launch of the real game by reading its error output through a pipe. launchGame starts
 * the program, notes when the lines for the first picture and the title arrive, asks the game to
 * end and then collects its exit status. Lines turns the pipe's bytes into whole lines under a
 * deadline and remembers the latest ones for error messages. dropPageCache stands apart and is to
 * be called before a launch that should read from the disk.
 */
#include "Launch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "Measure.h"
#include "engine/io/FileDescriptor.h"

extern char** environ;

namespace {

/// The loading screen asks the host to take the launch picture away in its first update, which comes in
/// the step after the frame that first showed the screen.
constexpr std::string_view kFirstPictureLine = "host: RemoveStartImage";
/// The title hides the host's full-screen ad as it comes into view, in the step before its first frame.
constexpr std::string_view kTitleLine = "host: hideFullAd";
constexpr std::string_view kSilentLine = "No sound device: playing in silence";
// Seconds allowed from the start to the title, not for each line.
constexpr double kPatience = 60;
/// Lines kept to show what went wrong.
constexpr std::size_t kLastLines = 20;

/// The game's environment: this one, with the window on the offscreen driver.
std::vector<std::string> gameEnvironment() {
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen"};
    for (char** variable = environ; *variable; ++variable) {
        // An inherited setting is left out so that the variable does not appear twice with
        // different values.
        if (!std::string_view(*variable).starts_with("SDL_VIDEODRIVER=")) variables.emplace_back(*variable);
    }
    return variables;
}

/// The game's error output, line by line, as it comes.
class Lines {
public:
    explicit Lines(int output) : m_Output(output) {}

    /// The next whole line, or nothing once the output has ended. Throws once `deadline` has passed.
    std::optional<std::string> next(bench::Clock::time_point deadline) {
        // Lines already received are given out first, even after the deadline; only when none is
        // complete does it wait for more. One read may bring several lines or part of one, so the
        // rest stays in m_Pending.
        for (;;) {
            if (const std::size_t end = m_Pending.find('\n'); end != std::string::npos) {
                std::string line = m_Pending.substr(0, end);
                m_Pending.erase(0, end + 1);
                m_Last.push_back(line);
                if (m_Last.size() > kLastLines) m_Last.pop_front();
                return line;
            }
            if (m_Ended) return std::nullopt;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - bench::Clock::now());
            pollfd ready{.fd = m_Output.get(), .events = POLLIN};
            // Once less than a millisecond is left, poll is skipped and the zero counts as a
            // timeout. A negative timeout would make poll wait without limit.
            const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
            // A signal cut the wait short; the next round works out the remaining time afresh.
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) throw std::runtime_error("the game said nothing more in time" + lastLines());
            char buffer[4096];
            const ssize_t read = ::read(m_Output.get(), buffer, sizeof buffer);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) {
                m_Ended = true;
                // Closes an unfinished last line, so that the next round gives it out before the
                // end is reported.
                if (!m_Pending.empty()) m_Pending += '\n';
            } else {
                m_Pending.append(buffer, static_cast<std::size_t>(read));
            }
        }
    }

    // Meant to be appended to a message, hence the leading semicolon; empty if no line has come
    // yet.
    std::string lastLines() const {
        std::string text = m_Last.empty() ? "" : "; its last lines:";
        for (const std::string& line : m_Last) text += "\n  " + line;
        return text;
    }

private:
    vorla::FileDescriptor m_Output;  // Owned from here on.
    std::string m_Pending;
    std::deque<std::string> m_Last;
    bool m_Ended = false;
};

// Starts the program with its standard output discarded and its error output sent to
// `errorOutput`, and gives the child's process id. All strings and pointer arrays are made before
// the fork, so the child only has to make plain system calls. The arrays point into `variables`
// and the local strings, which must stay unchanged until the exec.
pid_t startGame(const std::string& saveFolder, int errorOutput) {
    std::vector<std::string> variables = gameEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = TAVO_GAME;
    std::string verbose = "--verbose";
    std::string saveFlag = "--save-dir";
    std::string folder = saveFolder;
    char* const arguments[] = {program.data(), verbose.data(), saveFlag.data(), folder.data(), nullptr};

    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_WRONLY);
        // The copies made by dup2 do not inherit close-on-exec, so they stay open in the game
        // while the pipe's original ends close.
        if (nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 || ::dup2(errorOutput, STDERR_FILENO) < 0)
            ::_exit(126);
        ::execve(program.c_str(), arguments, environment.data());
        ::_exit(127);
    }
    // A child that could not start the program is not noticed here. Its output simply ends, which
    // launchGame reports as a game that ended before its title.
    return child;
}

}  // namespace

namespace bench {

Launch launchGame(const std::string& saveFolder) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // The reading end belongs to `lines` from here on, while the writing end has to be closed by
    // hand on both ways out of startGame.
    Lines lines(ends[0]);
    pid_t game = -1;
    // Taken before the fork, so the times include starting the process.
    const Clock::time_point start = Clock::now();
    try {
        game = startGame(saveFolder, ends[1]);
    } catch (...) {
        ::close(ends[1]);
        throw;
    }
    ::close(ends[1]);  // The game's output ends when the game does.
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPatience));
    Launch launch;
    // From here on a child exists, so any failure must kill it and wait for it before passing the
    // error on. The reading goes on after SIGTERM until the output ends, as a full pipe could
    // otherwise block the game while it shuts down.
    try {
        while (launch.title == 0) {
            const std::optional<std::string> line = lines.next(deadline);
            if (!line) throw std::runtime_error("the game ended before its title" + lines.lastLines());
            if (*line == kSilentLine) launch.silent = true;
            // Only the first such line counts; zero means that none has come.
            if (*line == kFirstPictureLine && launch.firstPicture == 0)
                launch.firstPicture = secondsSince(start);
            if (*line == kTitleLine) launch.title = secondsSince(start);
        }
        if (launch.firstPicture == 0) throw std::runtime_error("the title came before the first picture");
        ::kill(game, SIGTERM);
        // Its output ends with it.
        while (lines.next(Clock::now() + std::chrono::seconds(30))) {
        }
    } catch (...) {
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        throw;
    }
    int status = 0;
    ::waitpid(game, &status, 0);
    // The game has to handle SIGTERM and exit with 0; being killed by the signal counts as a
    // failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error((WIFSIGNALED(status)
                                      ? std::string("the game died of ") + ::strsignal(WTERMSIG(status))
                                      : "the game ended with status " + std::to_string(WEXITSTATUS(status))) +
                                 lines.lastLines());
    }
    return launch;
}

std::string dropPageCache() {
    ::sync();
    const vorla::FileDescriptor control(::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC));
    // If the open fails, the write is not tried, so errno still tells why. Writing to this file
    // normally takes root rights.
    if (!control || ::write(control.get(), "3", 1) != 1) return std::strerror(errno);
    return {};
}

}  // namespace bench
