#pragma once

#include <vector>

#include "tools/bake/Cache.h"
#include "tools/bake/art/Picture.h"

namespace bake {

/// The pictures of all art scripts, in the order of the scripts' paths. A script runs again only when it,
/// or a file that it imported or opened, has changed.
std::vector<Picture> runArtScripts(const fs::path& artFolder, const Cache& cache);

}  // namespace bake
