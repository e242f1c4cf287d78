/*
 * Reads a level's paths from a text file, extends them backwards and answers distances along them.
 * initTotalRoadData parses one path per line of text and puts a hidden lead-in before it.
 * processPointAdaptInLine then maps the points to the screen and must run once per load, since a
 * second run would shift and flip them again. m_FilePaths keeps the points as read, while m_Paths
 * is the working copy that measurePaths sums up for calDistance.
 */
#include "game/BallPath.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "data/Globals.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

using namespace vorla;

namespace {

constexpr Size kFileSpace{1365, 768};
/// No path has any business so far off screen, and nearer ones keep all sums finite.
constexpr double kMaxCoordinate = 1e6;

/// These levels sit a little higher on the screen.
constexpr std::array kRaisedLevels{
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,  18,  21,  22,  24,  25,  26,  28,  29,  33,  35,
    37, 40, 41, 42, 46, 47, 48, 49, 50, 52, 53, 57, 58,  59,  60,  61,  62,  63,  64,  67,  69,  71,  72,
    75, 76, 79, 82, 84, 88, 89, 92, 93, 97, 98, 99, 101, 103, 107, 108, 111, 113, 114, 116, 117, 118, 119};
constexpr float kRaise = 20;

/// The pieces of a text that end in a terminator; what follows the last one is dropped.
std::vector<std::string> terminatedPieces(std::string_view text, char terminator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(terminator); end != text.npos; end = text.find(terminator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::optional<Vec2> parsePoint(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const double x = std::atof(text.substr(0, comma).c_str());
    const double y = std::atof(text.c_str() + comma + 1);
    // Written as a negation so that NaN, for which the comparisons are false, is refused too. Text
    // that is no number reads as 0.
    if (!(std::abs(x) < kMaxCoordinate && std::abs(y) < kMaxCoordinate)) return std::nullopt;
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

BallPath* BallPath::getInstance() {
    static auto* instance = new BallPath;
    return instance;
}

void BallPath::initTotalRoadData(const std::string& name) {
    cleanAllData();
    const auto isTooShort = [](const Polyline& path) { return path.size() < 2; };
    // One bad line or short path discards the whole file; a blank line counts as a path without
    // points. genHiddenPath needs two points to find a direction.
    if (!loadPathDataFromFile(name) || std::ranges::any_of(m_FilePaths, isTooShort)) {
        cleanAllData();
        return;
    }
    m_Paths = m_FilePaths;
    genHiddenPath();
}

bool BallPath::loadPathDataFromFile(const std::string& name) {
    const auto lines = terminatedPieces(FileUtils::getInstance()->getStringFromFile(name), '\n');
    return !lines.empty() &&
           std::ranges::all_of(lines, [this](const std::string& line) { return dispatchFileData(line); });
}

bool BallPath::dispatchFileData(const std::string& line) {
    Polyline path;
    for (const std::string& text : terminatedPieces(line, ';')) {
        const auto point = parsePoint(text);
        if (!point) return false;
        path.push_back(*point);
    }
    m_FilePaths.push_back(std::move(path));
    return true;
}

void BallPath::genHiddenPath() {
    for (Polyline& path : m_Paths) {
        const Vec2 outwards = Vec2::fromAngle((path[0] - path[1]).angle());
        Polyline leadIn;
        // The farthest point goes first. With three hidden points they lie 3, 2 and 1 steps out,
        // and the file's first point moves to index 3.
        for (int steps = m_HidePointNumber; steps > 0; --steps) {
            leadIn.push_back(path[0] + outwards * (m_HideStep * static_cast<float>(steps)));
        }
        path.insert(path.begin(), leadIn.begin(), leadIn.end());
    }
    measurePaths();
}

void BallPath::cleanAllData() {
    m_FilePaths.clear();
    m_Paths.clear();
    m_LengthTo.clear();
}

std::optional<Vec2> BallPath::takeLastPoint() {
    // At least two of the file's points stay after the lead-in. The sums keep their extra entry,
    // which calDistance does not reach because it checks against the path.
    if (m_Paths.empty() || std::ssize(m_Paths.back()) <= m_HidePointNumber + 2) return std::nullopt;
    const Vec2 point = m_Paths.back().back();
    m_Paths.back().pop_back();
    return point;
}

void BallPath::resolutionAdapt(Vec2& point) const {
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    // Centres the file's area in the window and flips y. In a 1600 by 900 window with origin 0,
    // (100, 200) becomes (217, 634), or (217, 654) on a raised level.
    point.x = std::trunc((window.width - kFileSpace.width) * 0.5f) + point.x + origin.x;
    point.y =
        (kFileSpace.height - point.y + origin.y) + std::trunc((window.height - kFileSpace.height) * 0.5f);
    // The binary search needs kRaisedLevels in ascending order.
    if (std::ranges::binary_search(kRaisedLevels, scene_num)) point.y += kRaise;
}

void BallPath::processPointAdaptInLine() {
    for (Polyline& path : m_Paths) {
        for (Vec2& point : path) resolutionAdapt(point);
    }
    measurePaths();
}

void BallPath::measurePaths() {
    m_LengthTo.clear();
    for (const Polyline& path : m_Paths) {
        std::vector<double>& lengths = m_LengthTo.emplace_back(path.size(), 0.0);
        // Points (0, 0), (3, 4) and (3, 10) give the sums 0, 5 and 11, so the distance from 1 to 2
        // is 11 - 5 = 6.
        for (std::size_t i = 1; i < path.size(); ++i)
            lengths[i] = lengths[i - 1] + path[i - 1].distance(path[i]);
    }
}

float BallPath::calDistance(int line, int a, int b) const {
    // A line or index out of range gives 0, just as two equal indices do.
    if (line < 0 || line >= std::ssize(m_LengthTo)) return 0;
    const auto [low, high] = std::minmax(a, b);
    if (low < 0 || high > lastIndexOf(m_Paths[line])) return 0;
    return static_cast<float>(m_LengthTo[line][high] - m_LengthTo[line][low]);
}
