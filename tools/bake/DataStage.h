#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Package.h"

namespace bake {

/// Adds all that is neither picture nor sound: the levels, the empty save database, the font and the JSON
/// files.
void bakeData(const fs::path& resources, const Cache& cache, Package& package);

}  // namespace bake
