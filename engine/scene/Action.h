#pragma once

#include <memory>
#include <optional>

namespace vorla {

class Node;

/// Frame times do not add up exactly: fifteen sixtieths must still count as a quarter of a second.
inline constexpr float kTimeTolerance = 1e-4f;

/// A change to a node that takes time. They are made by the functions of Actions.h, and run by the
/// node, which owns them.
class Action {
public:
    struct Target {
        Node& node;
        /// Set when the action is stopped, perhaps by one of its own calls.
        bool stopped = false;
    };

    virtual ~Action() = default;

    /// Takes the node's present state as the starting point. A repeat starts an action many times.
    virtual void start(Node& node) = 0;

    /// Moves on by `dt` seconds. Once finished, gives the part of that time which it did not need.
    virtual std::optional<float> advance(Target& target, float dt) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace vorla
