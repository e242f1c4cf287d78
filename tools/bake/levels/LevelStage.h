#pragma once

#include <filesystem>

namespace bake {

/// Turns `resources`/levels/ into the path files, the level database and the chapter map, all in
/// `outputFolder`/data/. Throws a SourceError for a source that breaks the rules, before writing anything.
void bakeLevels(const std::filesystem::path& resources, const std::filesystem::path& outputFolder);

}  // namespace bake
