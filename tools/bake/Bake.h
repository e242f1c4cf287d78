#pragma once

#include <filesystem>

namespace bake {

/// Makes `package` hold exactly what the sources in `resources` describe. Throws at the first fault, and
/// then leaves the package as it was.
void bakePackage(const std::filesystem::path& resources, const std::filesystem::path& package,
                 const std::filesystem::path& cache);

}  // namespace bake
