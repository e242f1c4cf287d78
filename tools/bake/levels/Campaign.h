#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/levels/LevelDesign.h"

namespace bake {

struct Chapter {
    int number = 0;
    int firstLevel = 0;
    int levelCount = 0;
    int world = 0;
    Vec2 button;  ///< Its centre on the map.
};

/// Keeps a chapter or a level shut until the player has gathered enough stars. The other number is 0.
struct StarGate {
    int id = 0;  ///< Saves remember an opened gate by this.
    int chapter = 0;
    int level = 0;
    int stars = 0;
};

/// Everything in Resources/levels/. Chapters and levels are numbered from 1 without gaps, and every
/// level has passed the rules of layout and progression.
struct Campaign {
    std::vector<Chapter> chapters;
    std::vector<LevelDesign> levels;
    std::vector<StarGate> gates;
    Vec2 comingSoon;  ///< The centre of the sign at the end of the map.
};

/// Reads chapters.txt, each chapterNN.txt and gates.txt. Throws a SourceError for the first fault.
Campaign readCampaign(const std::filesystem::path& folder);

}  // namespace bake
