#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorla {

/// Background threads that take jobs in the order they were posted. With one thread, each job starts
/// after the one before it has finished. The threads start with the first job.
class Worker {
public:
    explicit Worker(int threads = 1) : m_ThreadCount(std::max(threads, 1)) {}
    /// Finishes the running jobs and drops the rest.
    ~Worker();

    void post(std::function<void()> job);
    void waitUntilIdle();

private:
    void run();

    const int m_ThreadCount;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Jobs;
    int m_Running = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace vorla
