/*
 * Changes and queries the segments of a chain, the groups of balls that share a getWhichduan
 * number. Most setters go through changeSegment, which visits the whole chain and touches the
 * balls with the matching number. Numbers rise from the front of a chain to its back. Indices
 * passed in are places in the whole chain, not within a segment.
 */
#include <algorithm>
#include <limits>

#include "game/BallControl.h"
#include "game/GameScene.h"

namespace {

// As an end bound, this lies beyond the index of the last ball.
constexpr int kWholeChain = std::numeric_limits<int>::max();

template <class Change>
void changeSegment(const BallList& chain, int segment, Change change) {
    for (BallSprite* ball : chain) {
        if (ball->getWhichduan() == segment) change(*ball);
    }
}

void halt(BallSprite& ball) {
    ball.setBallDirect(BallMoveDirection::Stopped);
    ball.setBallMoveState(BallMoveState::Follower);
}

/// The lowest and the highest segment of a path; 1 and 0 where there is none.
std::pair<int, int> segmentRange(const GameplayModel& board, int line) {
    // With the lowest above the highest, a loop from one to the other runs zero times.
    if (line < 0 || line >= board.getLineCount() || board.m_LineBalls[line].empty()) return {1, 0};
    const auto [lowest, highest] = std::ranges::minmax_element(
        board.m_LineBalls[line], {}, [](const BallSprite* ball) { return ball->getWhichduan(); });
    return {(*lowest)->getWhichduan(), (*highest)->getWhichduan()};
}

}  // namespace

void BallControl::updateBallMoveDirectionInLine(int line, int segment, BallMoveDirection direction,
                                                float speed) {
    changeSegment(m_Scene.m_LineBalls[line], segment, [&](BallSprite& ball) {
        ball.setBallDirect(direction);
        // A negative speed leaves the present one alone; a fraction is cut off, so 80.7 becomes
        // 80.
        if (speed >= 0) ball.setCurrentSpeed(static_cast<int>(speed));
        if (direction != BallMoveDirection::Stopped) return;
        halt(ball);
        // Stopping overrides a speed that was just set.
        ball.setCurrentSpeed(0);
    });
}

void BallControl::updateBallBackAbsorbInLine(int line, int segment, bool on) {
    for (BallSprite* ball : m_Scene.m_LineBalls[line]) {
        // Balls further back have higher segment numbers, so the search can end here.
        if (ball->getWhichduan() > segment) break;
        if (ball->getWhichduan() == segment) ball->setBackAbsorb(on);
    }
}

void BallControl::updateBallMoveStateInLine(int line, int segment, BallMoveState state) {
    changeSegment(m_Scene.m_LineBalls[line], segment,
                  [&](BallSprite& ball) { ball.setBallMoveState(state); });
}

BallSprite* BallControl::getFixedLineDuanFirstBall(int line, int segment) const {
    for (BallSprite* ball : m_Scene.m_LineBalls[line]) {
        if (ball->getWhichduan() == segment) return ball;
    }
    return nullptr;
}

void BallControl::setTotalBallDirectionStop() {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        // Current speeds stay as they are, unlike in a stop through updateBallMoveDirectionInLine.
        for (BallSprite* ball : chain) halt(*ball);
    }
}

void BallControl::decreaseBallsDuan(int line, int from) {
    for (BallSprite* ball : m_Scene.m_LineBalls[line]) {
        // Lowers everything from that index to the back, which can merge a segment with the one
        // ahead: segments 1 1 2 2 3 from index 2 become 1 1 1 1 2.
        if (ball->getIndexPosInLine() >= from) ball->setWhichduan(ball->getWhichduan() - 1);
    }
}

void BallControl::setSpeedInRange(int line, int segment, int from, int end, int speed) {
    changeSegment(m_Scene.m_LineBalls[line], segment, [&](BallSprite& ball) {
        if (ball.getIndexPosInLine() >= from && ball.getIndexPosInLine() < end) ball.setCurrentSpeed(speed);
    });
}

void BallControl::updateBallMoveSpeedWithGreaterIndex(int line, int segment, int from, float speed) {
    setSpeedInRange(line, segment, from, kWholeChain, static_cast<int>(speed));
}

void BallControl::updateBallMoveSpeedWithLesserIndex(int line, int segment, int to, float speed) {
    // The bound is included here, so a value of 4 reaches the segment's balls at indices 0 to 4.
    setSpeedInRange(line, segment, 0, to + 1, static_cast<int>(speed));
}

void BallControl::setCurrentSpeedOfDuan(int line, int segment, int speed) {
    setSpeedInRange(line, segment, 0, kWholeChain, speed);
}

void BallControl::setCurrentSpeedOfSomeInDuan(int line, int segment, int count, int speed) {
    setSpeedInRange(line, segment, 0, count, speed);
}

int BallControl::getMaxDuanInLine(int line) const {
    return segmentRange(m_Scene, line).second;
}

int BallControl::getMinDuanInLine(int line) const {
    return segmentRange(m_Scene, line).first;
}

bool BallControl::existFiexdDuanBall(int line, int segment) const {
    return std::ranges::any_of(m_Scene.m_LineBalls[line], [&](const BallSprite* ball) {
        // A segment that holds nothing but a thruster counts as absent.
        return ball->getWhichduan() == segment && !ball->m_IsThruster;
    });
}

bool BallControl::exsitBackBallOrDisLagreBallSize(int index, int line) const {
    const BallList& chain = m_Scene.m_LineBalls[line];
    if (index < 0 || index >= std::ssize(chain)) return false;
    const BallSprite* next = chain[index]->neighbor(false);
    // True for the last ball of the chain, or when the next one is more than two ball sizes away
    // in a straight line: beyond 100 for a size of 50.
    return !next || next->getPosition().distance(chain[index]->getPosition()) > 2 * m_Scene.m_BallSize;
}
