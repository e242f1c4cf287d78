#include "Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <utility>

namespace {

namespace fs = std::filesystem;

/// A temporary folder for one job and, when jobs run side by side, the file that holds its output until
/// its turn to be printed. The file has no name, so it goes with the last process that holds it.
struct Workspace {
    fs::path folder;
    std::FILE* output = nullptr;
};

/// Set by a request to stop, so that the jobs still running are ended and their folders removed.
volatile std::sig_atomic_t stopSignal = 0;

void requestStop(int signal) {
    stopSignal = signal;
}

/// Stop requests interrupt the wait for a job rather than ending the runner at once.
class StopRequests {
public:
    StopRequests() {
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        for (std::size_t index = 0; index < std::size(kSignals); ++index)
            sigaction(kSignals[index], &action, &m_Previous[index]);
    }
    ~StopRequests() { restore(); }

    void restore() {
        for (std::size_t index = 0; index < std::size(kSignals); ++index)
            sigaction(kSignals[index], &m_Previous[index], nullptr);
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_Previous[std::size(kSignals)]{};
};

Workspace makeWorkspace(bool keepsOutput) {
    std::string path = fs::temp_directory_path() / "tavo-autoplay-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    Workspace workspace{path};
    if (keepsOutput && !(workspace.output = std::tmpfile())) {
        fs::remove_all(path);
        throw std::system_error(errno, std::generic_category(), "a file for the output");
    }
    return workspace;
}

[[noreturn]] void runAsChild(const Job& job, const Workspace& workspace, StopRequests& stops) {
    stops.restore();
    bool succeeded = false;
    try {
        if (workspace.output && dup2(fileno(workspace.output), STDOUT_FILENO) < 0)
            throw std::runtime_error("cannot keep the output");
        succeeded = job.work(workspace.folder.string() + "/");
    } catch (const std::exception& error) {
        std::cerr << job.name + ": " + error.what() + "\n";
    }
    std::fflush(stdout);
    // Removed here as well, so that a job that outlives its runner leaves nothing behind.
    std::error_code ignored;
    fs::remove_all(workspace.folder, ignored);
    std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

void printAndRemove(Workspace& workspace) {
    if (workspace.output) {
        std::rewind(workspace.output);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, workspace.output)) > 0;)
            std::cout.write(buffer, static_cast<std::streamsize>(read));
        std::fclose(std::exchange(workspace.output, nullptr));
    }
    std::error_code ignored;
    fs::remove_all(workspace.folder, ignored);
}

/// Ends the jobs still running and removes every folder, then stops as the request asked.
[[noreturn]] void stopAll(const std::map<pid_t, std::size_t>& running, std::vector<Workspace>& workspaces,
                          StopRequests& stops) {
    for (const auto& [child, index] : running) kill(child, SIGKILL);
    for (const auto& [child, index] : running) waitpid(child, nullptr, 0);
    for (Workspace& workspace : workspaces) printAndRemove(workspace);
    std::cout.flush();
    stops.restore();
    std::raise(stopSignal);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

bool runInProcesses(const std::vector<Job>& jobs, int atOnce) {
    StopRequests stops;
    std::vector<Workspace> workspaces;
    std::vector<bool> ended(jobs.size());
    std::map<pid_t, std::size_t> running;
    bool succeeded = true;

    for (std::size_t printed = 0; printed < jobs.size();) {
        std::cout.flush();
        while (workspaces.size() < jobs.size() && std::ssize(running) < atOnce && !stopSignal) {
            const std::size_t index = workspaces.size();
            workspaces.push_back(makeWorkspace(atOnce > 1));
            const pid_t child = fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
            if (child == 0) runAsChild(jobs[index], workspaces[index], stops);
            running[child] = index;
        }
        if (stopSignal) stopAll(running, workspaces, stops);

        int status = 0;
        const auto child = running.extract(wait(&status));
        if (!child) continue;
        if (WIFSIGNALED(status))
            std::cerr << jobs[child.mapped()].name << ": " << strsignal(WTERMSIG(status)) << '\n';
        succeeded = succeeded && status == 0;
        ended[child.mapped()] = true;
        for (; printed < jobs.size() && ended[printed]; ++printed) printAndRemove(workspaces[printed]);
    }
    return succeeded;
}
