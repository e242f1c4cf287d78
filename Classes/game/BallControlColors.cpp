/*
 * Chooses ball colours in random runs, so that one colour repeats for a few balls. On ordinary
 * levels genColor fills a whole wave into m_WaveColors, which getCreateBallColor reads as balls
 * are emitted and getWillAppearColor searches for colours still to come. Boss levels keep no list:
 * getCreateBallColor draws one colour at a time and remembers it in m_LastBossColor.
 */
#include <algorithm>

#include "data/Level.h"
#include "game/BallControl.h"
#include "game/Chance.h"
#include "game/GameScene.h"

int BallControl::genColor(int line, int previous) {
    const Level& level = *m_Scene.m_Level;
    const auto drawColor = [&] { return randomBelow(level.m_ColorCount) + 1; };

    int& runLeft = m_RunLeft[line];
    if (runLeft != 0) {
        --runLeft;
        return previous == kNoColor ? drawColor() : previous;
    }
    // Holds the repeats still owed after this ball: a drawn run of 3 leaves 2 here, so the next
    // two calls return the same colour.
    runLeft = drawByWeight(level.m_ColorRunWeight) - 1;
    int color = drawColor();
    while (color == previous) color = drawColor();
    return color;
}

void BallControl::loadTotalBallColor(int line, int wave) {
    const auto& waveSizes = m_Scene.m_Level->m_WaveBallCount;
    if (m_Scene.m_Level->checkCurrentBossLevel() || line < 0 || line >= std::ssize(waveSizes)) return;
    if (wave < 0 || wave >= std::ssize(waveSizes[line])) return;

    std::vector<int>& colors = m_WaveColors[line];
    colors.clear();
    // Drops what is left of the last wave's run, so that the first ball starts a run of its own.
    m_RunLeft[line] = 0;
    while (std::ssize(colors) < waveSizes[line][wave]) {
        colors.push_back(genColor(line, colors.empty() ? kNoColor : colors.back()));
    }
}

int BallControl::getCreateBallColor(int line, int position) {
    if (m_Scene.m_Level->checkCurrentBossLevel()) return m_LastBossColor = genColor(line, m_LastBossColor);

    const std::vector<int>& colors = m_WaveColors[line];
    // The list is empty before a line's first ball and after startRollBall closes a wave, so it is
    // drawn on demand.
    if (colors.empty()) loadTotalBallColor(line, m_Scene.m_WaveIndex[line]);
    return position >= 0 && position < std::ssize(colors) ? colors[position] : kNoColor;
}

std::vector<int> BallControl::getWillAppearColor() const {
    const int colorCount = m_Scene.m_Level->m_ColorCount;
    std::vector<int> coming;
    coming.reserve(kBallColorCount);
    if (m_Scene.m_Level->checkCurrentBossLevel()) {
        for (int color = 1; color <= colorCount; ++color) coming.push_back(color);
        return coming;
    }
    for (int line = 0; line < m_Scene.getLineCount(); ++line) {
        const std::vector<int>& colors = m_WaveColors[line];
        for (int next = m_Scene.m_WaveBallIndex[line]; next < std::ssize(colors); ++next) {
            if (std::ssize(coming) >= colorCount) return coming;
            if (std::ranges::count(coming, colors[next]) == 0) coming.push_back(colors[next]);
        }
    }
    return coming;
}
