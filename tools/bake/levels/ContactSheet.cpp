/*
 * Draws levels as one SVG, in a grid filled row by row. Each level sits in a nested svg element,
 * so its shapes keep their field coordinates and the element alone carries the cell's offset. SVG
 * paints in document order, so the order of calls decides what covers what: background, roads with
 * their bridges and holes, then obstacles, and the title on top.
 */
#include "tools/bake/levels/ContactSheet.h"

#include <cmath>
#include <sstream>

#include "tools/bake/levels/Bridges.h"

namespace bake {
namespace {

constexpr size_t kColumns = 8;
constexpr float kGutter = 40;
constexpr Vec2 kCell{kFieldWidth + kGutter, kFieldHeight + kGutter};
constexpr float kScale = 0.2f;
constexpr size_t kStride = 6;
// Picked by a path's index in its level, so each path needs an entry.
constexpr const char* kRoadColours[] = {"#e8cf96", "#9fd3e6"};

void stroke(std::ostream& svg, const Path& points, float width, const char* colour,
            const char* cap = "round") {
    svg << "<polyline fill='none' stroke-linejoin='round' stroke-linecap='" << cap << "' stroke='" << colour
        << "' stroke-width='" << width << "' points='";
    // Thins the path and leaves the last point to the line after the loop, so the end is exact: 14
    // points give 0, 6, 12 and then 13. The path must not be empty.
    for (size_t index = 0; index + 1 < points.size(); index += kStride) {
        svg << std::lround(points[index].x) << ',' << std::lround(points[index].y) << ' ';
    }
    svg << points.back().x << ',' << points.back().y << "'/>";
}

void disc(std::ostream& svg, Vec2 centre, float radius, const char* colour) {
    svg << "<circle cx='" << centre.x << "' cy='" << centre.y << "' r='" << radius << "' fill='" << colour
        << "'/>";
}

void drawLevel(std::ostream& svg, const LevelDesign& level) {
    svg << "<rect width='100%' height='100%' fill='" << (level.boss != 0 ? "#47303a" : "#2c4638") << "'/>";
    for (size_t index = 0; index < level.paths.size(); ++index) {
        const Path& path = level.paths[index];
        stroke(svg, path, kRoadWidth, kRoadColours[index]);
        for (const Crossing crossing : crossingsOf(path)) {
            const Segment deck = bridgeAt(path, crossing);
            // Butt caps end the deck exactly at its two points, where round ones would add half
            // the width. The road colour goes over the deck.
            stroke(svg, {deck.from, deck.to}, kBridgeWidth, "#8a5a2b", "butt");
            stroke(svg, {deck.from, deck.to}, kBallSize, kRoadColours[index], "butt");
        }
        disc(svg, path.back(), kHoleRadius, "#111");
    }
    for (const Vec2 spot : level.spots) disc(svg, spot, kSpotRadius, "#d9534f");
    if (level.rail) stroke(svg, {level.rail->from, level.rail->to}, kSpotRadius, "#d9534f");
    if (level.block) stroke(svg, {level.block->from, level.block->to}, kBlockWidth, "#aaa", "butt");
    svg << "<text x='20' y='" << kHudHeight << "' font-family='sans-serif' font-size='76' fill='#fff'>"
        << level.number << ' ' << level.family << (level.epic ? " (epic)" : "") << "</text>";
}

}  // namespace

std::string contactSheet(const std::vector<LevelDesign>& levels) {
    // Rounds up, so 17 levels take 3 rows.
    const size_t rows = (levels.size() + kColumns - 1) / kColumns;
    const Vec2 size{kCell.x * kColumns, kCell.y * static_cast<float>(rows)};
    std::ostringstream svg;
    // The size is scaled but the viewBox is not, so everything inside is drawn in field units.
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size.x * kScale << "' height='"
        << size.y * kScale << "' viewBox='0 0 " << size.x << ' ' << size.y << "'>\n";
    for (size_t index = 0; index < levels.size(); ++index) {
        svg << "<svg x='" << kCell.x * static_cast<float>(index % kColumns) << "' y='"
            << kCell.y * static_cast<float>(index / kColumns) << "' width='" << kFieldWidth << "' height='"
            << kFieldHeight << "'>";
        drawLevel(svg, levels[index]);
        svg << "</svg>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace bake
