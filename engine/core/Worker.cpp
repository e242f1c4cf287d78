#include "engine/core/Worker.h"

namespace vorla {

Worker::~Worker() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    if (!m_Thread.joinable()) m_Thread = std::thread(&Worker::run, this);
    m_Changed.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
}

void Worker::run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        if (m_Stopping) return;

        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Busy = true;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        m_Busy = false;
        m_Changed.notify_all();
    }
}

}  // namespace vorla
