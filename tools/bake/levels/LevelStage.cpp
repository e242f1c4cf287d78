/*
 * Reads the whole campaign first and then writes what comes of it: a path file for each level, the
 * database and the chapter map.
 */
#include "tools/bake/levels/LevelStage.h"

#include "tools/bake/Files.h"
#include "tools/bake/levels/Campaign.h"
#include "tools/bake/levels/ChapterMap.h"
#include "tools/bake/levels/LevelDatabase.h"
#include "tools/bake/levels/PathFile.h"

namespace bake {

void bakeLevels(const fs::path& resources, const fs::path& outputFolder) {
    const Campaign campaign = readCampaign(resources / "levels");
    const fs::path data = outputFolder / "data";
    fs::remove_all(data / "all_maptxt");  // A level's file changes its name with its number of paths.
    for (const LevelDesign& level : campaign.levels) {
        // The database rows store the same `pathName`, so both must come from that function.
        writeFile(data / "all_maptxt" / (pathName(level) + ".txt"), pathFileText(level));
    }
    writeLevelDatabase(data / "tavo2.db", campaign.levels, campaign.gates);
    writeFile(data / "mapTmx.tmx", chapterMapText(campaign));
}

}  // namespace bake
