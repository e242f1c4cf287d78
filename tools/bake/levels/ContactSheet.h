#pragma once

#include <string>
#include <vector>

#include "tools/bake/levels/LevelDesign.h"

namespace bake {

/// An SVG picture of the levels side by side, eight to a row, for whoever designs them.
std::string contactSheet(const std::vector<LevelDesign>& levels);

}  // namespace bake
