// A text from the game hall, and what the main thread then does with it.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "FuzzInput.h"
#include "engine/core/Scheduler.h"
#include "platform/hall/InvokeGameDelegate.h"

namespace {

std::ptrdiff_t threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::ptrdiff_t mainThreadOnly = [] {
        fuzz::scratchFolder();
        // A login starts a download of the head picture; this makes it fail at once.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            setenv(name, "http://127.0.0.1:9", 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        return threadCount();
    }();
    pInvokeGameDelegate->processJson(fuzz::text(data, size));
    // The download has a thread of its own; its end is awaited, so that no input outlives its run.
    for (int wait = 0; wait < 5000 && threadCount() > mainThreadOnly; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    vorla::Scheduler::getInstance()->runPending();
    return 0;
}
