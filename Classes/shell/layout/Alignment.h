#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The layout editor's ways to arrange nodes. Each moves them along one axis, takes its measures from the
/// first and the last node, and does nothing with too few. Every node must have a parent.
namespace alignment {

using Nodes = std::vector<vorla::Node*>;

/// The unit vector of an axis.
using Axis = vorla::Vec2;
inline constexpr Axis kAcross{1, 0};
inline constexpr Axis kUpwards{0, 1};

/// Moves them all together, so that their span lies in the middle of the first one's parent.
void centre(const Nodes& nodes, Axis axis);
/// Leaves equal gaps between them, if there is room; the first and the last stay.
void distribute(const Nodes& nodes, Axis axis);
/// These bring an edge of each to that of the first, or of a lone node to that of its parent.
void lowEdges(const Nodes& nodes, Axis axis);
void highEdges(const Nodes& nodes, Axis axis);

}  // namespace alignment
