/*
 * Functions posted from any thread collect in `m_Pending` until `runPending` takes them all and
 * runs them.
 */
#include "engine/core/Scheduler.h"

namespace vorla {

Scheduler* Scheduler::getInstance() {
    static auto* instance = new Scheduler;
    return instance;
}

void Scheduler::performInMainThread(std::function<void()> function) {
    const std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(function));
}

void Scheduler::runPending() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_Mutex);
        // Emptying the list under the lock and running afterwards lets a function post another
        // without a deadlock.
        due.swap(m_Pending);
    }
    for (const auto& function : due) function();
}

}  // namespace vorla
