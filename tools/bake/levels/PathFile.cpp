#include "tools/bake/levels/PathFile.h"

#include <charconv>
#include <cstdio>

#include "tools/bake/levels/Bridges.h"

namespace bake {
namespace {

constexpr const char* kTwoPathMark = "_shuang";
constexpr int kRailSpots = 5;  ///< The fewest that the game takes for a rail.
constexpr int kBossStops = 7;

void append(std::string& text, float number, char separator) {
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 2).ptr);
    text += separator;
}

void append(std::string& text, const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
        append(text, point.x, ',');
        append(text, point.y, ';');
    }
}

void appendCounts(std::string& text, size_t first, size_t second) {
    text += std::to_string(first) + ',' + std::to_string(second) + ';';
}

std::vector<Vec2> spreadAlong(const Segment& segment, int count) {
    std::vector<Vec2> points;
    for (int index = 0; index < count; ++index) {
        points.push_back(segment.at(static_cast<float>(index) / static_cast<float>(count - 1)));
    }
    return points;
}

/// The game reads these backwards and ties each cover to the road at the second point it reads. That must
/// be the end where balls roll on: it lowers the cover under a ball that is about to reach that point, and
/// every ball of the earlier stretch, being further back in the chain, is drawn lower still.
std::vector<Vec2> bridgeEnds(const LevelDesign& level) {
    std::vector<Vec2> ends;
    for (const Path& path : level.paths) {
        for (const Crossing crossing : crossingsOf(path)) {
            const Segment deck = bridgeAt(path, crossing);
            ends.insert(ends.end(), {deck.from, deck.to});
        }
    }
    return ends;
}

std::vector<Vec2> extraPoints(const LevelDesign& level) {
    if (level.boss != 0) return spreadAlong(kBossTrack, kBossStops);
    if (level.block) return {level.block->from, level.block->to};
    return {};
}

}  // namespace

std::string pathName(const LevelDesign& level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%03d%s", level.number,
                  level.paths.size() == 2 ? kTwoPathMark : "");
    return name;
}

std::string pathFileText(const LevelDesign& level) {
    std::string text;
    for (const Path& path : level.paths) {
        if (!text.empty()) text += '\n';
        append(text, path);
    }
    const std::vector<Vec2> bridges = bridgeEnds(level);
    const std::vector<Vec2> extras = extraPoints(level);
    const std::vector<Vec2> spots = level.rail ? spreadAlong(*level.rail, kRailSpots) : level.spots;
    append(text, bridges);
    appendCounts(text, bridges.size(), 0);
    append(text, extras);
    append(text, spots);
    appendCounts(text, spots.size(), extras.size());
    return text + '\n';
}

}  // namespace bake
