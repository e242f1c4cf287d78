#pragma once

#include "tools/bake/levels/LevelDesign.h"

namespace bake {

/// The share of the road on which the cannon can hit the front of the chain, though balls fill all the
/// road behind it. Of two paths, the worse one counts.
struct Reach {
    float overall = 1;
    float nearHole = 1;  ///< In the danger zone alone.
};

Reach reachOf(const LevelDesign& level);

}  // namespace bake
