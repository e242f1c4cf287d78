#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/SourceLines.h"
#include "tools/bake/levels/Field.h"

namespace bake {

/// The numbers that make a level easy or hard. The defaults serve a small test level.
struct Tuning {
    int waves = 1;
    int ballsPerWave = 20;  ///< Over all paths.
    int colours = 3;
    std::array<int, 7> runWeights{1, 1};  ///< Of colour runs 1 to 7 balls long.
    int itemInterval = 0;                 ///< Seconds.
    std::array<int, 7> itemWeights{};
    std::array<int, 3> starScores{100, 200, 300};
};

/// One level as its source describes it, with its shapes already traced.
///
/// The cannon stands either on `spots` or on a `rail`.
struct LevelDesign {
    SourceLine heading;  ///< The `level` line, which takes the blame for a fault of the level as a whole.
    int number = 0;
    std::string family;
    bool epic = false;
    int boss = 0;

    std::vector<Path> paths;
    std::vector<Vec2> spots;
    std::optional<Segment> rail;
    std::optional<Segment> block;
    Tuning tuning;
};

/// The levels of a source file, in the format that docs/content.md describes. Throws a SourceError for a
/// line that makes no sense; whether a layout is playable is `checkLayout`'s question.
std::vector<LevelDesign> parseLevels(const std::vector<SourceLine>& lines);

}  // namespace bake
