#pragma once

#include "tools/bake/levels/LevelDesign.h"

namespace bake {

/// Throws a SourceError for a level whose roads, bridges or cannon would look wrong or play unfairly.
///
/// The game draws some levels 20 points higher than their files say. Every level must fit either way, so
/// that levels can be renumbered freely.
void checkLayout(const LevelDesign& level);

/// The part of `checkLayout` that does not depend on where the cannon stands.
void checkRoads(const LevelDesign& level);

}  // namespace bake
