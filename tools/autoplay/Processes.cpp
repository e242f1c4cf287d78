#include "Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr const char* kOutputFile = "output.txt";

[[noreturn]] void runAsChild(const Job& job, const fs::path& folder, bool keepOutput) {
    bool succeeded = false;
    try {
        if (keepOutput && !std::freopen((folder / kOutputFile).c_str(), "w", stdout))
            throw std::runtime_error("cannot keep the output");
        succeeded = job.work(folder.string() + "/");
    } catch (const std::exception& error) {
        std::cerr << job.name + ": " + error.what() + "\n";
    }
    std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

fs::path makeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "tavo-autoplay-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    return path;
}

void printAndRemove(const fs::path& folder) {
    std::ifstream output(folder / kOutputFile);
    for (std::string line; std::getline(output, line);) std::cout << line << '\n';
    fs::remove_all(folder);
}

}  // namespace

bool runInProcesses(const std::vector<Job>& jobs, int atOnce) {
    std::vector<fs::path> folders;
    std::vector<bool> ended(jobs.size());
    std::map<pid_t, std::size_t> running;
    bool succeeded = true;

    for (std::size_t printed = 0; printed < jobs.size();) {
        std::cout.flush();
        while (folders.size() < jobs.size() && std::ssize(running) < atOnce) {
            const std::size_t index = folders.size();
            folders.push_back(makeTemporaryFolder());
            const pid_t child = fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
            if (child == 0) runAsChild(jobs[index], folders[index], atOnce > 1);
            running[child] = index;
        }

        int status = 0;
        const auto child = running.extract(wait(&status));
        if (!child) continue;
        if (WIFSIGNALED(status))
            std::cerr << jobs[child.mapped()].name << ": " << strsignal(WTERMSIG(status)) << '\n';
        succeeded = succeeded && status == 0;
        ended[child.mapped()] = true;
        for (; printed < jobs.size() && ended[printed]; ++printed) printAndRemove(folders[printed]);
    }
    return succeeded;
}
