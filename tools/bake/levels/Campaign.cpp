/*
 * Reads the campaign's text files into one Campaign and throws at the first broken rule. The
 * chapter list drives the work: each chapter line loads a level file of its own, and each level is
 * checked against those already added before it joins them. Gates are read last, because they name
 * chapters and levels by number and are measured against the stars that can be earned before them.
 */
#include "tools/bake/levels/Campaign.h"

#include <algorithm>
#include <string>

#include "tools/bake/levels/LayoutRules.h"

namespace bake {
namespace {

constexpr int kWorlds = 6;
constexpr size_t kMostLevels = 184;  ///< The size of the game's level table.
constexpr int kFairStarsPerLevel = 2;

Vec2 mapPosition(const SourceLine& line, size_t index) {
    return {static_cast<float>(line.number(index)), static_cast<float>(line.number(index + 1))};
}

// Pads to two digits: 7 gives chapter07.txt and 12 gives chapter12.txt.
std::string chapterFileName(int number) {
    return (number < 10 ? "chapter0" : "chapter") + std::to_string(number) + ".txt";
}

// Numbers run on across chapters: after 20 levels the next must be 21, so level n sits at index n
// - 1. The comparison of families also spans chapters, since the list holds the levels of them
// all.
void addLevel(Campaign& campaign, LevelDesign level) {
    const size_t expected = campaign.levels.size() + 1;
    if (level.number != static_cast<int>(expected)) {
        level.heading.fail("expected level " + std::to_string(expected));
    }
    if (expected > kMostLevels) level.heading.fail("the game has no room for more levels");
    if (!campaign.levels.empty() && campaign.levels.back().family == level.family) {
        level.heading.fail("the level before is a " + level.family + " too");
    }
    checkLayout(level);
    campaign.levels.push_back(std::move(level));
}

void addChapter(Campaign& campaign, const SourceLine& line) {
    line.expectValues(5);
    // Word 0 is the keyword, so the values start at 1, and the button takes words 4 and 5. The
    // first level's number has to be worked out before this chapter's levels are added.
    const Chapter chapter{.number = line.integer(1),
                          .firstLevel = static_cast<int>(campaign.levels.size()) + 1,
                          .levelCount = line.integer(2),
                          .world = line.integer(3),
                          .button = mapPosition(line, 4)};
    if (chapter.number != static_cast<int>(campaign.chapters.size()) + 1) line.fail("chapters go in order");
    if (chapter.world < 1 || chapter.world > kWorlds) line.fail("there is no such world");

    const std::string name = chapterFileName(chapter.number);
    std::vector<LevelDesign> levels = parseLevels(readSourceLines(line.file.parent_path() / name));
    // The test for an empty list also refuses a chapter that declares 0 levels, and it makes the
    // calls to back() below valid.
    if (levels.empty() || std::ssize(levels) != chapter.levelCount) {
        line.fail(name + " holds " + std::to_string(levels.size()) + " levels");
    }
    if (!levels.back().epic && std::ranges::none_of(levels, &LevelDesign::boss)) {
        levels.back().heading.fail("a chapter without a boss ends in an epic level");
    }
    for (LevelDesign& level : levels) addLevel(campaign, std::move(level));
    campaign.chapters.push_back(chapter);
}

void addGate(Campaign& campaign, const SourceLine& line) {
    line.expectValues(4);
    const bool guardsChapter = line.word(2) == "chapter";
    if (line.keyword() != "gate" || (!guardsChapter && line.word(2) != "level")) {
        line.fail("a gate reads like 'gate 1 chapter 3 24' or 'gate 2 level 100 150'");
    }
    const int number = line.integer(3);
    if (number < 1 ||
        number > (guardsChapter ? std::ssize(campaign.chapters) : std::ssize(campaign.levels))) {
        line.fail("there is no such " + line.word(2));
    }
    // Exactly one of chapter and level is set; the 0 in the other tells the two kinds of gate
    // apart.
    const StarGate gate{.id = line.integer(1),
                        .chapter = guardsChapter ? number : 0,
                        .level = guardsChapter ? 0 : number,
                        .stars = line.integer(4)};
    if (gate.id < 1 || std::ranges::count(campaign.gates, gate.id, &StarGate::id) > 0) {
        line.fail("a gate needs an id of its own, from 1 up");
    }

    // A chapter's gate shuts from the chapter's first level on. If that is level 21 and two of the
    // 20 before it are boss levels, 18 count, and the gate may ask for at most 36 stars.
    const int firstShut = guardsChapter ? campaign.chapters[number - 1].firstLevel : number;
    const auto scoredBefore = std::ranges::count_if(campaign.levels, [&](const LevelDesign& level) {
        return level.number < firstShut && level.boss == 0;
    });
    if (gate.stars > kFairStarsPerLevel * scoredBefore) {
        line.fail("two stars on each level before this gate make only " +
                  std::to_string(kFairStarsPerLevel * scoredBefore));
    }
    campaign.gates.push_back(gate);
}

}  // namespace

Campaign readCampaign(const std::filesystem::path& folder) {
    Campaign campaign;
    for (const SourceLine& line : readSourceLines(folder / "chapters.txt")) {
        if (line.keyword() == "chapter") {
            addChapter(campaign, line);
        } else if (line.keyword() == "comingsoon") {
            line.expectValues(2);
            campaign.comingSoon = mapPosition(line, 1);
        } else {
            line.fail("unknown keyword '" + line.keyword() + "'");
        }
    }
    for (const SourceLine& line : readSourceLines(folder / "gates.txt")) addGate(campaign, line);
    return campaign;
}

}  // namespace bake
