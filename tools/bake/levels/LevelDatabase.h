#pragma once

#include <filesystem>

#include "tools/bake/levels/Campaign.h"

namespace bake {

/// Writes the zip archive that holds the encrypted tables `level` and `unlockinfo`.
void writeLevelDatabase(const std::filesystem::path& archive, const std::vector<LevelDesign>& levels,
                        const std::vector<StarGate>& gates);

}  // namespace bake
