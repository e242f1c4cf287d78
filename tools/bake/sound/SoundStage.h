#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Package.h"

namespace bake {

/// Turns each recipe <name>.sound of `folder` into wav/<name>.mp3.
void bakeSounds(const fs::path& folder, const Cache& cache, Package& package);

}  // namespace bake
