/*
 * Runs posted jobs on threads that share one queue, one mutex and one condition variable. A thread
 * takes the front job, runs it without the lock and signals again, which lets `waitUntilIdle`
 * recheck.
 */
#include "engine/core/Worker.h"

namespace vorla {

Worker::~Worker() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
}

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    while (std::ssize(m_Threads) < m_ThreadCount) m_Threads.emplace_back(&Worker::run, this);
    m_Changed.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Jobs.empty() && m_Running == 0; });
}

void Worker::run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        // Tested before the queue, so that waiting jobs are dropped.
        if (m_Stopping) return;

        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        ++m_Running;
        lock.unlock();
        job();
        // Destroys what the job captured while it still counts as running and the lock is free.
        job = nullptr;
        lock.lock();
        --m_Running;
        m_Changed.notify_all();
    }
}

}  // namespace vorla
