#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace vorla {

/// Threads that belong to an owner, one job each, so that the owner can wait for them before what
/// they use goes away. A thread that has finished is joined when the next one starts.
class ThreadGroup {
public:
    ThreadGroup() = default;
    ~ThreadGroup() { joinAll(); }
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;

    /// False, and the job never runs, once `joinAll` has begun.
    bool start(std::function<void()> job);
    /// Waits for every thread started so far; from then on nothing starts. Any thread but those of the
    /// group may call it, more than once.
    void joinAll();

private:
    struct Member {
        std::thread thread;
        bool finished = false;
    };

    /// Under the lock.
    void joinFinished();

    /// Held through `joinAll`, so that a second call waits for the first.
    std::mutex m_JoinMutex;
    std::mutex m_Mutex;
    std::list<Member> m_Members;
    bool m_Closed = false;
};

}  // namespace vorla
