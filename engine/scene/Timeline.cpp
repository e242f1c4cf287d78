/*
 * Drives everything that nodes do over time from one shared list of weak references. Giving a
 * timeline work calls wake, which lists it at most once; advanceAll then takes the listed nodes
 * through each phase and finally drops what is finished. During the phases entries are only marked
 * or appended, never erased, so the loops can go by index while the calls they make start and stop
 * things.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace vorla {
namespace {

std::vector<Weak<Node>>& listedNodes() {
    // Never deleted, so the list can still be used while static objects are being destroyed.
    static auto* nodes = new std::vector<Weak<Node>>;
    return *nodes;
}

}  // namespace

void Timeline::advanceAll(float dt) {
    std::vector<Weak<Node>>& nodes = listedNodes();
    const std::size_t count = nodes.size();  // Nodes listed during this frame start with the next.
    for (const auto phase : {&Timeline::advanceActions, &Timeline::advanceUpdate, &Timeline::advanceTimers}) {
        for (std::size_t index = 0; index < count; ++index) {
            // The handle holds the node during the call. The list is read by index because a call
            // may list another node and so move the vector's storage.
            const Handle<Node> node = nodes[index].get();
            // Asked anew in each phase, since an earlier call may have paused the node or taken it
            // out of the scene.
            if (node && node->m_Timeline->isLive()) (*node->m_Timeline.*phase)(dt);
        }
    }
    // Paused timelines are tidied too, but stay listed while they have work.
    std::erase_if(nodes, [](const Weak<Node>& node) { return !node || !node->m_Timeline->dropFinished(); });
}

void Timeline::runAction(ActionPtr action, int tag) {
    action->start(m_Node);
    m_Actions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag, {m_Node}}));
    wake();
}

void Timeline::stopActionByTag(int tag) {
    for (const auto& running : m_Actions) {
        if (running->tag == tag) running->target.stopped = true;
    }
}

void Timeline::stopAllActions() {
    for (const auto& running : m_Actions) running->target.stopped = true;
}

std::size_t Timeline::actionCount() const {
    return std::ranges::count_if(m_Actions, [](const auto& running) { return !running->target.stopped; });
}

void Timeline::setUpdating(bool updating) {
    m_Updating = updating;
    wake();
}

// Replacing a timer keeps the time it has gathered: one that has waited 3 seconds and is scheduled
// anew with an interval of 4 fires after 1 more.
void Timeline::schedule(std::string key, float interval, std::function<void(float)> function) {
    float elapsed = 0;
    for (const auto& timer : m_Timers) {
        if (timer->key == key && !timer->stopped) elapsed = timer->elapsed;
    }
    // Must come before the new timer is added, which would otherwise be marked as stopped too.
    unschedule(key);
    m_Timers.push_back(
        std::make_unique<Timer>(Timer{std::move(key), interval, std::move(function), elapsed}));
    wake();
}

void Timeline::unschedule(std::string_view key) {
    for (const auto& timer : m_Timers) {
        if (timer->key == key) timer->stopped = true;
    }
}

void Timeline::stopEverything() {
    stopAllActions();
    for (const auto& timer : m_Timers) timer->stopped = true;
    m_Updating = false;
}

void Timeline::wake() {
    // Work given to a node that is not running is kept but not listed, so wake has to be called
    // again once the node runs.
    if (m_Listed || !m_Node.isRunning()) return;
    m_Listed = true;
    listedNodes().emplace_back(&m_Node);
}

bool Timeline::isLive() const {
    return m_Node.isRunning() && !m_Paused;
}

void Timeline::advanceActions(float dt) {
    // The count is taken beforehand, so an action started by another waits for the next frame.
    for (std::size_t index = 0, count = m_Actions.size(); index < count && isLive(); ++index) {
        RunningAction& running = *m_Actions[index];
        if (!running.target.stopped && running.action->advance(running.target, dt))
            running.target.stopped = true;
    }
}

void Timeline::advanceUpdate(float dt) {
    if (m_Updating) m_Node.update(dt);
}

void Timeline::advanceTimers(float dt) {
    for (std::size_t index = 0, count = m_Timers.size(); index < count && isLive(); ++index) {
        Timer& timer = *m_Timers[index];
        timer.elapsed += dt;
        if (!timer.stopped && timer.elapsed >= timer.interval - kTimeTolerance) {
            // The time is reset before the call, so a timer that schedules itself anew starts from
            // 0. The function gets all the time gathered: with an interval of 1 and steps of 0.4
            // it gets 1.2, and the 0.2 too much is not carried over.
            timer.function(std::exchange(timer.elapsed, 0));
        }
    }
}

bool Timeline::dropFinished() {
    std::erase_if(m_Actions, [](const auto& running) { return running->target.stopped; });
    std::erase_if(m_Timers, [](const auto& timer) { return timer->stopped; });
    // Clearing the mark lets wake list the timeline again later.
    m_Listed = m_Node.isRunning() && (m_Updating || !m_Actions.empty() || !m_Timers.empty());
    return m_Listed;
}

}  // namespace vorla
