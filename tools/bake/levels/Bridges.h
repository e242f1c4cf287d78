#pragma once

#include <vector>

#include "tools/bake/levels/Field.h"

namespace bake {

/// Where a path crosses itself, as two indices into it. The later stretch is the one on top.
struct Crossing {
    size_t under = 0;
    size_t over = 0;
};

/// In the order in which a ball rolls over them.
std::vector<Crossing> crossingsOf(const Path& path);

/// The deck that carries the later stretch, from where a ball rolls on to where it rolls off.
Segment bridgeAt(const Path& path, Crossing crossing);

}  // namespace bake
