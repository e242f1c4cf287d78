#pragma once

#include <string>

#include "tools/bake/levels/LevelDesign.h"

namespace bake {

/// The base name of the level's path file, from which the game also learns how many paths there are.
std::string pathName(const LevelDesign& level);

/// The path file: a line for each path, the last one followed by the bridges, the boss's track or the
/// road block, the cannon spots and their counts.
std::string pathFileText(const LevelDesign& level);

}  // namespace bake
