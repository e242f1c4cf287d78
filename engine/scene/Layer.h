#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// A node as large as the screen, positioned by its bottom left. Screens and panels derive from it.
class Layer : public Node {
public:
    static Layer* create() { return vorla::create<Layer>(); }

    Layer();

    /// Claims every touch that reaches this layer, so that nothing behind it gets any.
    TouchListener* swallowTouches();
};

}  // namespace vorla
