#include "tools/bake/levels/Campaign.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "tools/bake/Files.h"
#include "tools/bake/levels/Bridges.h"
#include "tools/bake/levels/LevelStage.h"

namespace bake {
namespace {

const fs::path kSources = fs::path(TAVO_RESOURCES) / "levels";

class CampaignTest : public testing::Test {
protected:
    ~CampaignTest() override { fs::remove_all(m_Folder); }

    const fs::path m_Folder = fs::path(testing::TempDir()) / ("tavo-levels-" + std::to_string(getpid()));
};

TEST_F(CampaignTest, TheLevelsAreVariedAndTheBossesEvenlySpread) {
    const std::vector<LevelDesign> levels = readCampaign(kSources).levels;
    ASSERT_EQ(levels.size(), 184u);
    std::set<std::string> families;
    for (const LevelDesign& level : levels) {
        families.insert(level.family);
        EXPECT_EQ(level.boss != 0, level.number % 20 == 0 || level.number == 184) << level.number;
    }
    const auto count = [&](auto has) { return std::ranges::count_if(levels, has); };
    EXPECT_GE(families.size(), 12u);
    EXPECT_GE(count([](auto& level) { return level.paths.size() == 2; }), 25);
    EXPECT_GE(count([](auto& level) { return !crossingsOf(level.paths[0]).empty(); }), 25);
    EXPECT_GE(count([](auto& level) { return level.spots.size() >= 2; }), 25);
    EXPECT_GE(count([](auto& level) { return level.rail.has_value(); }), 15);
    EXPECT_GE(count([](auto& level) { return level.block.has_value(); }), 10);
}

TEST_F(CampaignTest, TheStageWritesPathsDatabaseAndMap) {
    writeFile(m_Folder / "data/all_maptxt/stale.txt", "");
    bakeLevels(TAVO_RESOURCES, m_Folder);
    EXPECT_EQ(filesBelow(m_Folder / "data/all_maptxt").size(), 184u);
    EXPECT_THAT(readFile(m_Folder / "data/tavo2.db"), testing::HasSubstr("tavo2.sqlite"));
    EXPECT_FALSE(fs::exists(m_Folder / "data/tavo2.sqlite"));

    pugi::xml_document map;
    ASSERT_TRUE(map.load_file((m_Folder / "data/mapTmx.tmx").c_str()));
    const auto corners = map.select_nodes("//objectgroup[@name='chapter']//property[@name='posX']/@value");
    ASSERT_EQ(corners.size(), 23u);
    EXPECT_EQ(corners[0].attribute().as_float() + 64, readCampaign(kSources).chapters[0].button.x);
}

TEST_F(CampaignTest, AnUnfairProgressionIsRejected) {
    const std::string layout = "\nbelt -50,200 1100,280,80 260,440,-80 1000,520\nspots 682,680\n";
    const struct {
        const char *secondLevel, *gates, *fault;
    } cases[] = {
        {"level 3 other epic", "", "chapter01.txt:4: expected level 2"},
        {"level 2 rows epic", "", "chapter01.txt:4: the level before is a rows too"},
        {"level 2 other", "", "chapter01.txt:4: a chapter without a boss ends in an epic level"},
        {"level 2 other epic", "gate 1 level 2 3", "gates.txt:1: two stars on each level"},
        {"level 2 other epic", "gate 1 level 2 2\ngate 1 chapter 1 0", "gates.txt:2: a gate needs an id"},
    };
    writeFile(m_Folder / "chapters.txt", "chapter 1 2 1 260 470");
    for (const auto& broken : cases) {
        writeFile(m_Folder / "chapter01.txt", "level 1 rows" + layout + broken.secondLevel + layout);
        writeFile(m_Folder / "gates.txt", broken.gates);
        EXPECT_THAT([&] { readCampaign(m_Folder); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(broken.fault)));
    }
}

}  // namespace
}  // namespace bake
