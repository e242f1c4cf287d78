/*
 * Feeds balls into the lines from a start point, a wave at a time. startRollBall checks that the
 * wave has balls left and that hasRoomForNextBall finds enough path behind the last ball, then has
 * generateBall append one to the back of the chain. A thruster ball closes a wave; checkBociCover
 * clears it once the wave behind has caught up, and so joins the two.
 */
#include "data/Level.h"
#include "engine/core/Console.h"
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/GameScene.h"

using namespace vorla;

namespace {

/// How many balls would fit between two waves, on top of the length of the rush.
constexpr float kBallsBetweenWaves = 10;

}  // namespace

BallControl::~BallControl() {
    console::log("~BallControl()");
}

void BallControl::startRollBall(int line) {
    if (gameState != GameState::Playing) return;
    const std::vector<int>& waveSizes = m_Scene.m_Level->m_WaveBallCount[line];
    int& wave = m_Scene.m_WaveIndex[line];
    int& emitted = m_Scene.m_WaveBallIndex[line];

    const bool endless = m_Scene.m_Level->checkCurrentBossLevel();
    if (!endless && (wave >= std::ssize(waveSizes) || emitted > waveSizes[wave])) return;
    if (!hasRoomForNextBall(line)) return;

    // With a wave size of 30, counts 0 to 29 emit coloured balls and count 30 emits the thruster,
    // after which the next wave starts from 0.
    const bool closesWave = !endless && emitted == waveSizes[wave];
    generateBall(wave, closesWave ? kThrusterColor : getCreateBallColor(line, emitted), line);
    ++emitted;
    if (closesWave) {
        // The empty list makes getCreateBallColor draw the new wave.
        m_WaveColors[line].clear();
        emitted = 0;
        ++wave;
    }
}

bool BallControl::hasRoomForNextBall(int line) const {
    const BallList& chain = m_Scene.m_LineBalls[line];
    if (chain.empty()) return true;

    float need = m_Scene.m_BallSize;
    // The first ball of a wave needs a wider gap than its followers, which need one ball size.
    if (m_Scene.m_WaveBallIndex[line] == 0) {
        const BallPath& paths = *m_Scene.m_BallPath;
        const float hidden =
            static_cast<float>(paths.getHidePointNumber() - m_StartPointIndex) * paths.m_HideStep;
        need = m_Scene.m_Level->getMinDisBetweenBoci() + hidden + kBallsBetweenWaves * m_Scene.m_BallSize;
    }
    const int tail = chain.back()->m_PointIndex;
    return tail > m_StartPointIndex && couldRunBall(need, m_StartPointIndex, tail, line);
}

bool BallControl::couldRunBall(float need, int from, int to, unsigned line) const {
    return genBallCondition(from, to, line) >= need;
}

float BallControl::genBallCondition(int from, int to, unsigned line) const {
    return from < to ? m_Scene.m_BallPath->calDistance(static_cast<int>(line), from, to) : 0;
}

void BallControl::generateBall(int wave, int color, int line) {
    if (line < 0 || line >= m_Scene.getLineCount()) return;
    BallList& chain = m_Scene.m_LineBalls[line];

    BallSprite* ball = BallSprite::createWithColor(color);
    ball->m_Line = line;
    ball->m_Wave = wave;
    ball->setIndexPosInLine(static_cast<int>(chain.size()));
    if (color == kThrusterColor) {
        ball->setSpriteFrame("GameBattlescence_behind.png");
        ball->m_IsThruster = true;
    }

    const BallSprite* tail = chain.empty() ? nullptr : chain.back().get();
    // A ball behind a coloured one joins its segment and takes on its motion. Behind a thruster,
    // or on an empty line, it opens a new segment at the start point: after a thruster in segment
    // 2 comes segment 3.
    if (tail && tail->getIndexColor() != kThrusterColor) {
        ball->setWhichduan(tail->getWhichduan());
        ball->setCurrentSpeed(tail->getCurrentSpeed());
        ball->setBallDirect(tail->getBallDirect());
        ball->setPlace(placeBeside(*tail, ball->getBallSize(), false));
    } else {
        ball->setWhichduan(tail ? tail->getWhichduan() + 1 : 1);
        ball->setBallDirect(BallMoveDirection::Forward);
        ball->setPlace({m_Scene.m_LinePoints[line][m_StartPointIndex], m_StartPointIndex});
    }
    chain.emplace_back(ball);
    m_Scene.addChild(ball);
}

void BallControl::checkBociCover() {
    for (int line = 0; line < m_Scene.getLineCount(); ++line) {
        const BallList& chain = m_Scene.m_LineBalls[line];
        for (int index = 0; index + 1 < std::ssize(chain); ++index) {
            if (!chain[index]->m_IsThruster || !touchesNextWave(*chain[index], *chain[index + 1])) continue;
            // Matches join balls of one wave, so the balls from the front to the thruster take the
            // number of the wave behind before the thruster goes.
            for (int ahead = 0; ahead <= index; ++ahead) chain[ahead]->m_Wave = chain[index + 1]->m_Wave;
            m_Scene.clearball(index, index, line, 0);
        }
    }
}

bool BallControl::touchesNextWave(const BallSprite& thruster, const BallSprite& next) const {
    // Both distances must be short: where a path bends back near itself, balls can be close on
    // screen yet far apart along it.
    const float straight = thruster.getPosition().distance(next.getPosition());
    const float along =
        m_Scene.m_BallPath->calDistance(thruster.m_Line, thruster.m_PointIndex, next.m_PointIndex);
    return straight <= m_Scene.m_BallSize && along <= m_Scene.m_BallSize;
}
