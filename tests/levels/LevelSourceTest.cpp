#include <gmock/gmock.h>

#include <cstdio>
#include <iterator>
#include <sstream>

#include "tools/bake/levels/LayoutRules.h"
#include "tools/bake/levels/PathFile.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kRows = "belt -50,200 1100,280,80 260,440,-80 1000,520\n";
const std::string kLoop = "belt -50,400 1100,300,-100 700,300,-100 500,600,100 150,700\n";

LevelDesign checkedLevel(const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) {
        std::istringstream words(line);
        lines.push_back({"test.txt",
                         static_cast<int>(lines.size()) + 1,
                         {std::istream_iterator<std::string>(words), {}}});
    }
    const LevelDesign level = parseLevels(lines).at(0);
    checkLayout(level);
    return level;
}

/// The last points of the level's path file, in the order in which the game takes them off.
std::vector<Vec2> trailerOf(const LevelDesign& level) {
    std::vector<Vec2> points;
    std::istringstream input(pathFileText(level));
    for (std::string word; std::getline(input, word, ';');) {
        Vec2 point;
        if (std::sscanf(word.c_str(), "%f,%f", &point.x, &point.y) == 2) points.push_back(point);
    }
    return {points.rbegin(), points.rend()};
}

TEST(LevelSource, ABeltFollowsItsWheelsInEvenSteps) {
    const Path path = checkedLevel("level 1 rows\n" + kRows + "spots 682,680").paths.at(0);
    EXPECT_NEAR(lengthOf(path), 1150 + 840 + 740 + 160 * vorla::kPi, kPathStep);
    EXPECT_LT(path.back().distance({1000, 520}), kPathStep);
    for (size_t index = 1; index < path.size(); ++index) {
        ASSERT_NEAR(path[index].distance(path[index - 1]), kPathStep, 0.02f);
    }
}

TEST(LevelSource, TheGameReadsABridgeAgainstTheTravelOfTheLaterStretch) {
    // The road runs right along y = 400, turns back above, and comes down over itself at x = 600.
    const auto trailer = trailerOf(checkedLevel(
        "level 1 loop\nbelt -50,400 1100,300,-100 700,300,-100 500,580,100 250,680\nspots 850,600 350,220"));
    EXPECT_EQ(trailer[0], Vec2(2, 0));
    EXPECT_EQ(trailer[3], Vec2(2, 0));
    EXPECT_LT(trailer[4].distance({600, 462.5f}), 2 * kPathStep);
    EXPECT_LT(trailer[5].distance({600, 337.5f}), 2 * kPathStep);
}

TEST(LevelSource, RailsAndBossesAreWrittenAsRowsOfPoints) {
    const auto trailer =
        trailerOf(checkedLevel("level 1 moat boss 2\nbelt -50,350 1180,450,100\nand 150,550\nrail 682,690"));
    EXPECT_EQ(trailer[0], Vec2(5, 7));
    EXPECT_EQ(trailer[1], Vec2(1032, 690));
    EXPECT_EQ(trailer[5], Vec2(332, 690));
    EXPECT_EQ(trailer[6], kBossTrack.to);
    EXPECT_EQ(trailer[12], kBossTrack.from);
    EXPECT_EQ(trailer[13], Vec2(0, 0));
}

TEST(LevelSource, AFaultIsNamedWithItsLine) {
    const std::string spot = "\nspots 682,680";
    const std::pair<std::string, const char*> cases[] = {
        {kRows + "spots 682;680", "test.txt:3: '682;680' is not a list of numbers"},
        {kRows + "chain 1 waves 30 balls 1 colours", "test.txt:3: 1 is not from 2 to 7"},
        {kRows + "runs 0 0 0 0 0 0 0", "test.txt:3: some length of run"},
        {kRows + "stars 300 200 400", "test.txt:3: each star"},
        {"belt -50,200 600,300,200 610,300,60 0,0", "test.txt:2: no straight leads"},
        {kRows, "test.txt:1: a level has either spots or a rail"},
        {"belt -50,200 1000,200" + spot, "shorter than 2300"},
        {"belt 200,-50 280,500,-80 1100,400,-180 400,220" + spot, "must enter squarely"},
        {"belt -50,120 1100,240,120 260,440,-80 1000,520" + spot, "under the HUD"},
        {"belt -50,200 1100,240,40 260,400,-120 1000,520" + spot, "turns too tightly"},
        {"belt -50,200 1100,280,80 260,440,-80 1000,430" + spot, "too close"},
        {"belt -50,300 1100,450,-150 200,560" + spot, "too flat an angle"},
        {kLoop + "twin mirror" + spot, "two paths cannot have a bridge"},
        {kRows + "spots 682,620", "too near the cannon"},
        {kRows + "spots 682,680\nblock 400,400", "runs into the road block"},
        {"belt -50,560 1100,480,-80 260,320,80 1000,240\nspots 682,690", "out of the cannon's reach"},
    };
    for (const auto& [source, fault] : cases) {
        const std::string text = "level 1 test\n" + source;
        EXPECT_THAT([&] { checkedLevel(text); }, ThrowsMessage<SourceError>(HasSubstr(fault))) << text;
    }
}

}  // namespace
}  // namespace bake
