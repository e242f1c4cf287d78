#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Action.h"

namespace vorla {

/// What one node does over time: its actions, its per-frame update and its timers.
///
/// The timelines of running nodes that have work are listed for the director. Stopping something only
/// marks it, and it is dropped after the frame, so that anything may be stopped from any call.
class Timeline {
public:
    /// Runs the actions of all listed nodes, then their updates, then their timers.
    static void advanceAll(float dt);

    explicit Timeline(Node& node) : m_Node(node) {}

    void runAction(ActionPtr action, int tag);
    void stopActionByTag(int tag);
    void stopAllActions();
    std::size_t actionCount() const;

    void setUpdating(bool updating);
    void schedule(std::string key, float interval, std::function<void(float)> function);
    void unschedule(std::string_view key);

    void setPaused(bool paused) { m_Paused = paused; }
    void stopEverything();

    /// Lists the timeline if its node is running.
    void wake();

private:
    struct RunningAction {
        ActionPtr action;
        int tag;
        Action::Target target;
    };

    struct Timer {
        std::string key;
        float interval;
        std::function<void(float)> function;
        float elapsed = 0;
        bool stopped = false;
    };

    bool isLive() const;
    void advanceActions(float dt);
    void advanceUpdate(float dt);
    void advanceTimers(float dt);
    /// Gives whether the timeline should stay listed.
    bool dropFinished();

    Node& m_Node;
    std::vector<std::unique_ptr<RunningAction>> m_Actions;
    std::vector<std::unique_ptr<Timer>> m_Timers;
    bool m_Updating = false;
    bool m_Paused = false;
    bool m_Listed = false;
};

}  // namespace vorla
