#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vorla {

/// A background thread that runs jobs one after the other. It starts with the first job.
class Worker {
public:
    Worker() = default;
    /// Finishes the running job and drops the rest.
    ~Worker();

    void post(std::function<void()> job);
    void waitUntilIdle();

private:
    void run();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace vorla
