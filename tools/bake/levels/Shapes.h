#pragma once

#include <vector>

#include "tools/bake/SourceLines.h"
#include "tools/bake/levels/Field.h"

namespace bake {

/// The numbers of a word such as "680,420", of which there must be from `least` to `most`.
std::vector<float> numbersOf(const SourceLine& line, size_t index, size_t least, size_t most);
Vec2 pointOf(const SourceLine& line, size_t index);

/// Whether the line is a `belt`, a `curve` or a `coil`. docs/content.md describes them.
bool isShape(const SourceLine& line);

/// The path that a shape draws. One that starts on the field gets a straight run-in from the edge.
Path tracePath(const SourceLine& shape);

/// The copy of a path that a `twin` line asks for.
Path traceTwin(const SourceLine& twin, Path path);

}  // namespace bake
