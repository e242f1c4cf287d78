#include "engine/core/ThreadGroup.h"

namespace vorla {

bool ThreadGroup::start(std::function<void()> job) {
    const std::lock_guard lock(m_Mutex);
    if (m_Closed) return false;
    joinFinished();
    // The thread can take the lock only once its entry is complete.
    Member& member = m_Members.emplace_back();
    member.thread = std::thread([this, &member, job = std::move(job)]() mutable {
        job();
        job = nullptr;
        const std::lock_guard lock(m_Mutex);
        member.finished = true;
    });
    return true;
}

void ThreadGroup::joinAll() {
    const std::lock_guard joining(m_JoinMutex);
    std::list<Member> members;
    {
        const std::lock_guard lock(m_Mutex);
        m_Closed = true;
        members.splice(members.end(), m_Members);
    }
    // A member keeps its place in memory when it moves between lists, so its thread still finds it.
    for (Member& member : members) {
        if (member.thread.joinable()) member.thread.join();
    }
}

void ThreadGroup::joinFinished() {
    m_Members.remove_if([](Member& member) {
        if (!member.finished) return false;
        member.thread.join();
        return true;
    });
}

}  // namespace vorla
