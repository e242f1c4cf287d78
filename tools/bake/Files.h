#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string readFile(const fs::path& file);

/// Makes the file's folder if need be. Throws when the file cannot be written.
void writeFile(const fs::path& file, std::string_view content);

/// The files at any depth below `folder`, sorted; only those with `extension` if one is given. A missing
/// folder has none.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

}  // namespace bake
