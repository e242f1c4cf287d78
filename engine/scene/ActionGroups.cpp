// The actions that are made of other actions.

#include <algorithm>

#include "engine/scene/Actions.h"

namespace vorla {
namespace {

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_Steps(std::move(steps)) {}

    void start(Node& node) override { startStep(0, node); }

    std::optional<float> advance(Target& target, float dt) override {
        while (m_Current < m_Steps.size()) {
            const std::optional<float> spare = m_Steps[m_Current]->advance(target, dt);
            // A finished step may have stopped the whole action, for instance from a call; the
            // next one must not start then.
            if (!spare || target.stopped) return std::nullopt;
            dt = *spare;
            // Started only now, so that the step takes the node as the one before left it.
            startStep(m_Current + 1, target.node);
        }
        return dt;
    }

private:
    void startStep(std::size_t index, Node& node) {
        m_Current = index;
        if (index < m_Steps.size()) m_Steps[index]->start(node);
    }

    std::vector<ActionPtr> m_Steps;
    std::size_t m_Current = 0;
};

// Runs its parts side by side, each with the full `dt`, and finishes with the slowest.
class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : m_Parts(std::move(parts)) {}

    void start(Node& node) override {
        // Reset here, because a repeat starts the same group again.
        m_Finished.assign(m_Parts.size(), false);
        for (const ActionPtr& part : m_Parts) part->start(node);
    }

    std::optional<float> advance(Target& target, float dt) override {
        // The part that finishes last decides what is left: spares of 0.3 and 0.1 give 0.1, and an
        // unfinished part counts as 0. An empty group gives back the whole `dt`.
        float leastSpare = dt;
        for (std::size_t index = 0; index < m_Parts.size() && !target.stopped; ++index) {
            if (m_Finished[index]) continue;
            const std::optional<float> spare = m_Parts[index]->advance(target, dt);
            m_Finished[index] = spare.has_value();
            leastSpare = std::min(leastSpare, spare.value_or(0));
        }
        if (std::find(m_Finished.begin(), m_Finished.end(), false) != m_Finished.end()) return std::nullopt;
        return leastSpare;
    }

private:
    std::vector<ActionPtr> m_Parts;
    std::vector<bool> m_Finished;
};

class Repeat : public Action {
public:
    /// Without a number of times it never ends.
    Repeat(ActionPtr action, std::optional<int> times) : m_Action(std::move(action)), m_Times(times) {}

    void start(Node& node) override {
        m_Done = 0;
        m_Action->start(node);
    }

    std::optional<float> advance(Target& target, float dt) override {
        // With a count of zero or less the action is not advanced, and the whole `dt` is left
        // over.
        while (!m_Times || m_Done < *m_Times) {
            const std::optional<float> spare = m_Action->advance(target, dt);
            if (!spare || target.stopped) return std::nullopt;
            m_Action->start(target.node);
            // A counted repeat ends by its count even if its rounds take no time. An endless one
            // would never leave this loop, since a round such as a lone `call` gives back all of
            // `dt`.
            if (m_Times) {
                ++m_Done;
            } else if (*spare >= dt) {
                return std::nullopt;  // A round that takes no time runs once a frame.
            }
            // Several rounds fit into one call: with rounds of 0.1 seconds and a `dt` of 0.25, two
            // finish and the third gets 0.05.
            dt = *spare;
        }
        return dt;
    }

private:
    ActionPtr m_Action;
    std::optional<int> m_Times;
    int m_Done = 0;
};

}  // namespace

ActionPtr act::sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr act::together(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr act::repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr act::forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

}  // namespace vorla
