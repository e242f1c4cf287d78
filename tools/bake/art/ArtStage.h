#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Package.h"

namespace bake {

/// Adds the atlases and single pictures that the scripts of `artFolder` draw, and densities.txt.
void bakeArt(const fs::path& artFolder, const Cache& cache, Package& package);

}  // namespace bake
