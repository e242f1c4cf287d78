/*
 * Marks on each path where the opening rush ends and where danger begins, then warns the player
 * when the front ball passes the second mark. saveSpeedDownIndex must come first, since
 * recordFirstBallIndexAndWarningPoint compares with its marks and collects the dots that
 * updateWarning shows.
 */
#include <algorithm>

#include "data/Level.h"
#include "game/BallPath.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"

void GameScene::saveSpeedDownIndex() {
    for (int line = 0; line < getLineCount(); ++line) {
        markRushEnd(line);
        markDangerStart(line);
    }
}

void GameScene::markRushEnd(int line) {
    SpeedDownIndex& zones = m_Level->m_SpeedDownIndex[line];
    const int start = m_BallPath->getHidePointNumber() - 1;
    const int last = lastIndexOf(m_LinePoints[line]);
    // Distances start at the last hidden point. With 1000 to walk and a fraction of 0.3, the mark
    // falls on the first point more than 300 along.
    const float total = m_BallPath->calDistance(line, start, last);
    for (int index = start; index <= last; ++index) {
        const float walked = m_BallPath->calDistance(line, start, index);
        if (zones.bossFastFraction > 0 && zones.bossFastEndPoint == 0 &&
            walked / total > zones.bossFastFraction) {
            zones.bossFastEndPoint = index;
        }
        if (walked / total <= m_Level->getMaxSpeedToNormalPercent()) continue;
        zones.rushEndPoint = index;
        m_Level->setMinDisBetweenBoci(walked);
        return;
    }
}

void GameScene::markDangerStart(int line) {
    const float dangerLength = m_BallSize * static_cast<float>(m_Level->getDangerousDistanceOfBall());
    const int last = lastIndexOf(m_LinePoints[line]);
    for (int index = last; index >= 0; --index) {
        // Walks back from the end until the rest is long enough: size 40 and distance 10 give 400.
        // A shorter path gets no mark.
        if (m_BallPath->calDistance(line, index, last) < dangerLength) continue;
        m_Level->m_SpeedDownIndex[line].dangerStartPoint = index;
        return;
    }
}

void GameScene::recordFirstBallIndexAndWarningPoint() {
    for (int line = 0; line < getLineCount(); ++line) {
        int& front = m_FirstBallIndex[line];
        // An empty chain keeps its last front index.
        if (!m_LineBalls[line].empty()) front = m_LineBalls[line].front()->m_PointIndex;
        if (m_WarningDelay[line] > 0) continue;

        const bool inDanger = front >= m_Level->m_SpeedDownIndex[line].dangerStartPoint;
        m_EndFires[line]->setVisible(inDanger);
        if (!inDanger || !m_WarningPoints[line].empty()) continue;

        const Polyline& path = m_LinePoints[line];
        // Collected from the end of the path backwards; updateWarning takes them from the back, so
        // the dots run towards the hole.
        markEvery(m_BallSize / 2, path, lastIndexOf(path), std::max(front - 1, 0),
                  [&](int index) { m_WarningPoints[line].push_back(path[index + 1]); });
    }
}

void GameScene::updateWarning(float dt) {
    for (int line = 0; line < getLineCount(); ++line) {
        m_WarningDelay[line] -= dt;
        m_WarningStep[line] -= dt;
        Polyline& dots = m_WarningPoints[line];
        if (m_WarningStep[line] > 0 || m_WarningDelay[line] > 0 || dots.empty()) continue;

        EffectControl::shared()->warningEffect(dots.back());
        dots.pop_back();
        if (dots.empty()) m_WarningDelay[line] = kWarningPause;
        // No wait between dots: each call shows one per line, until the last starts the pause.
        m_WarningStep[line] = 0;
    }
}
