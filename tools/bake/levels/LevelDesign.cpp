/*
 * Turns the lines of a source file into levels. Continuation lines are joined first; then a
 * `level` line opens a level, and other lines are offered to the layout parser and after it to the
 * tuning parser, which change the newest level and return false for a keyword they do not know.
 * Shapes are traced as soon as their line is read. Whether a level has its paths and a stand for
 * the cannon is checked only after the last line, when nothing more can be added.
 */
#include "tools/bake/levels/LevelDesign.h"

#include <algorithm>
#include <numeric>

#include "tools/bake/levels/Shapes.h"

namespace bake {
namespace {

constexpr size_t kMostPaths = 2;
constexpr size_t kMostSpots = 4;  ///< The game takes more for a rail.
constexpr int kMostWaves = 50;
constexpr int kMostColours = 7;
constexpr int kLargeCount = 1'000'000;

int integerWithin(const SourceLine& line, size_t index, int least, int most) {
    const int value = line.integer(index);
    if (value < least || value > most) {
        line.fail(line.word(index) + " is not from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value;
}

/// The last `Count` values of a line, which start at word `first`.
template <size_t Count>
std::array<int, Count> countsFrom(const SourceLine& line, size_t first) {
    // Seven weights from word 3 on make 9 values after the keyword. The count is checked before
    // any of them is read.
    line.expectValues(first + Count - 1);
    std::array<int, Count> counts{};
    for (size_t index = 0; index < Count; ++index) {
        counts[index] = integerWithin(line, first + index, 0, kLargeCount);
    }
    return counts;
}

/// Joins each `and` line to the line that it continues.
std::vector<SourceLine> joinContinuations(const std::vector<SourceLine>& lines) {
    std::vector<SourceLine> joined;
    for (const SourceLine& line : lines) {
        if (line.keyword() == "and" && !joined.empty()) {
            // The word `and` itself is dropped, and several such lines in a row all join the same
            // line. One with nothing before it stays as it is and is refused later as a line
            // outside a level.
            joined.back().words.insert(joined.back().words.end(), line.words.begin() + 1, line.words.end());
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

LevelDesign parseHeading(const SourceLine& line) {
    line.expectValues(2, 4);
    LevelDesign level;
    level.heading = line;
    level.number = integerWithin(line, 1, 1, kLargeCount);
    level.family = line.word(2);
    if (!std::ranges::all_of(level.family, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
        line.fail("a family's name is made of small letters");
    }
    if (line.words.size() == 4 && line.word(3) == "epic") {
        level.epic = true;
    } else if (line.words.size() == 5 && line.word(3) == "boss") {
        level.boss = integerWithin(line, 4, 1, 2);
    } else if (line.words.size() > 3) {
        line.fail("after its family a level may say 'epic', 'boss 1' or 'boss 2'");
    }
    return level;
}

Segment segmentAbout(const SourceLine& line, Vec2 span) {
    line.expectValues(1);
    const Vec2 middle = pointOf(line, 1);
    // `from` is the left or upper end, which `canHit` relies on when it clamps the cannon to a
    // rail. A rail about 680,600 runs from x = 330 to x = 1030.
    return {middle - span / 2, middle + span / 2};
}

bool parseLayoutLine(const SourceLine& line, LevelDesign& level) {
    if (isShape(line)) {
        level.paths.push_back(tracePath(line));
    } else if (line.keyword() == "twin") {
        if (level.paths.empty()) line.fail("a twin follows the path that it copies");
        level.paths.push_back(traceTwin(line, level.paths.back()));
    } else if (line.keyword() == "spots") {
        line.expectValues(1, kMostSpots);
        // A later `spots` line replaces an earlier one, whereas each shape adds a path.
        level.spots.clear();
        for (size_t index = 1; index < line.words.size(); ++index)
            level.spots.push_back(pointOf(line, index));
    } else if (line.keyword() == "rail") {
        level.rail = segmentAbout(line, {kRailLength, 0});
    } else if (line.keyword() == "block") {
        // The heading has already been read, so the boss is known here. The path file has one
        // place for extra points, which holds either the boss's stops or the ends of the block.
        if (level.boss != 0) line.fail("a boss level cannot have a road block");
        level.block = segmentAbout(line, {0, kBlockLength});
    } else {
        return false;
    }
    return true;
}

bool parseTuningLine(const SourceLine& line, Tuning& tuning) {
    if (line.keyword() == "chain") {
        line.expectValues(6);
        if (line.word(2) != "waves" || line.word(4) != "balls" || line.word(6) != "colours") {
            line.fail("a chain reads like 'chain 2 waves 40 balls 4 colours'");
        }
        tuning.waves = integerWithin(line, 1, 1, kMostWaves);
        tuning.ballsPerWave = integerWithin(line, 3, 1, kLargeCount);
        tuning.colours = integerWithin(line, 5, 2, kMostColours);
    } else if (line.keyword() == "runs") {
        tuning.runWeights = countsFrom<7>(line, 1);
        // The sum cannot overflow: it adds seven weights of at most 1,000,000 each.
        if (std::reduce(tuning.runWeights.begin(), tuning.runWeights.end()) == 0) {
            line.fail("some length of run must have a weight");
        }
    } else if (line.keyword() == "items") {
        // This comes before the look at word 1 because it also checks that the line is long
        // enough. In 'items every 12 3 2 2 0 0 1 0' the interval is 12 and the weights start with
        // 3.
        tuning.itemWeights = countsFrom<7>(line, 3);
        if (line.word(1) != "every") line.fail("items read like 'items every 12 3 2 2 0 0 1 0'");
        tuning.itemInterval = integerWithin(line, 2, 1, kLargeCount);
    } else if (line.keyword() == "stars") {
        tuning.starScores = countsFrom<3>(line, 1);
        const auto [one, two, three] = tuning.starScores;
        if (one == 0 || one >= two || two >= three) line.fail("each star must take more than the one before");
    } else {
        return false;
    }
    return true;
}

void checkComplete(const LevelDesign& level) {
    if (level.paths.empty() || level.paths.size() > kMostPaths) {
        level.heading.fail("a level has one path or two");
    }
    // The two sides are equal just when one of the stands is given. With neither, true meets
    // false; with both, false meets true; either way the level fails.
    if (level.spots.empty() != level.rail.has_value())
        level.heading.fail("a level has either spots or a rail");
}

}  // namespace

std::vector<LevelDesign> parseLevels(const std::vector<SourceLine>& lines) {
    std::vector<LevelDesign> levels;
    for (const SourceLine& line : joinContinuations(lines)) {
        if (line.keyword() == "level") {
            levels.push_back(parseHeading(line));
        } else if (levels.empty()) {
            line.fail("expected a 'level' line first");
        } else if (!parseLayoutLine(line, levels.back()) && !parseTuningLine(line, levels.back().tuning)) {
            line.fail("unknown keyword '" + line.keyword() + "'");
        }
    }
    std::ranges::for_each(levels, checkComplete);
    return levels;
}

}  // namespace bake
