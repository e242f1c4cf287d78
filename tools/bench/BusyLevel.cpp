#include "BusyLevel.h"

#include <stdexcept>

#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "game/BallPath.h"
#include "game/GameScene.h"
#include "game/GameState.h"
#include "harness/Harness.h"

using namespace vorla;

namespace {

// Each path runs in rows to and fro across its half of the screen, in the file's space of 1365 x 768.
constexpr float kLeft = 25;
constexpr float kRight = 1340;
constexpr float kHalfHeight = 384;
constexpr float kPointGap = 2.5f;
/// One cannon spot between the halves; no extras, no bridges.
constexpr char kTrailer[] = "0,0;682,384;1,0;";

void addPoint(std::string& line, float x, float y) {
    line += format("%.2f,%.2f;", x, y);
}

std::string zigzag(float top, int rows) {
    const float gap = kHalfHeight / static_cast<float>(rows);
    std::string line;
    for (int row = 0; row < rows; ++row) {
        const float y = top + gap / 2 + static_cast<float>(row) * gap;
        const bool leftwards = row % 2 == 0;
        for (float x = kRight; x >= kLeft; x -= kPointGap)
            addPoint(line, leftwards ? x : kLeft + kRight - x, y);
        if (row + 1 == rows) break;
        for (float down = kPointGap; down < gap; down += kPointGap)
            addPoint(line, leftwards ? kLeft : kRight, y + down);
    }
    return line;
}

/// Writes the path file into a folder that is searched first, and gives its name, which has the mark of
/// a level with two paths.
std::string writePathFile(int rows) {
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "bench/";
    const std::string name = format("bench%d_shuang", rows);
    FileUtils::createDirectory(folder);
    const std::string text = zigzag(0, rows) + "\n" + zigzag(kHalfHeight, rows) + kTrailer + "\n";
    if (!FileUtils::writeFile(folder + name + ".txt", text))
        throw std::runtime_error("cannot write " + folder);
    FileUtils::getInstance()->addSearchPath(folder, true);
    return name;
}

/// The first level with two paths and no boss.
int twoPathLevel() {
    for (int level = 1; level <= kLevelCount; ++level) {
        const ArmsData& row = Level::swi[level - 1];
        if (row.pathName.find("shuang") != std::string::npos && row.bossID == 0) return level;
    }
    throw std::runtime_error("no level has two paths");
}

bool allOnScreen(const GameScene& scene) {
    const int hidden = BallPath::getInstance()->getHidePointNumber();
    return std::ranges::all_of(scene.m_LineEmitted, [](bool emitted) { return emitted; }) &&
           std::ranges::all_of(scene.m_LineBalls, [&](const BallList& chain) {
               return chain.empty() || chain.back()->m_PointIndex >= hidden;
           });
}

}  // namespace

namespace bench {

int chainBalls(const GameScene& scene) {
    int balls = 0;
    for (const auto& chain : scene.m_LineBalls) balls += static_cast<int>(chain.size());
    return balls;
}

GameScene& startBusyLevel(int balls, int rows) {
    const int level = twoPathLevel();
    // The record splits a wave's balls over the paths and adds one to each: the ball that closes it.
    ArmsData& row = Level::swi[level - 1];
    row.pathName = writePathFile(rows);
    row.waveCount = 1;
    row.ballsPerWave = balls - 2;
    GameScene& scene = Harness::goToLevel(level);
    Harness::stepUntil(format("%d balls", balls), [&] {
        if (gameState == GameState::RunOut || gameState == GameState::Over)
            throw std::runtime_error(format("the level ended before its %d balls were on the screen", balls));
        return gameState == GameState::Playing && chainBalls(scene) >= balls && allOnScreen(scene);
    });
    return scene;
}

}  // namespace bench
