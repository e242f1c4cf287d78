#pragma once

#include "tools/bake/Package.h"

namespace bake {

/// Turns each <name>.particle of `folder` into effect/<name>.plist. Their textures must be in the package
/// already.
void bakeParticles(const fs::path& folder, Package& package);

}  // namespace bake
