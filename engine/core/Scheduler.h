#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vorla {

/// Hands work from any thread to the main thread. Timers and per-frame updates belong to nodes.
class Scheduler {
public:
    /// Needs no director and no display.
    static Scheduler* getInstance();

    /// Runs the function at the start of the next frame. Functions run in the order they came.
    void performInMainThread(std::function<void()> function);

    /// Main thread only; the director calls it every frame. What is posted meanwhile waits for the next call.
    void runPending();

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
};

}  // namespace vorla
