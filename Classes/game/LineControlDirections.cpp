#include "game/BallControl.h"
#include "game/GameScene.h"
#include "game/LineControl.h"

namespace {

bool isPulledOnto(const BallSprite& ahead, const BallSprite& behind) {
    const bool attracts =
        behind.getIndexColor() == kThrusterColor || behind.getIndexColor() == ahead.getIndexColor();
    return ahead.getWhichduan() != behind.getWhichduan() && ahead.getIndexColor() != kThrusterColor &&
           attracts && ahead.m_Wave == behind.m_Wave && ahead.getBallDirect() != BallMoveDirection::Forward;
}

}  // namespace

void LineControl::turnSegment(const BallSprite& member, BallMoveDirection direction) {
    m_Scene.m_BallControl->updateBallMoveDirectionInLine(member.m_Line, member.getWhichduan(), direction,
                                                         BallControl::kKeepSpeed);
}

/// The front segment of every wave rolls back.
void LineControl::setLineBackwardMoveState() {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        const int last = static_cast<int>(chain.size()) - 1;
        for (int index = 0; index <= last;) {
            const BallSprite& front = *chain[index];
            turnSegment(front, BallMoveDirection::Backward);
            m_Scene.m_BallControl->updateBallMoveStateInLine(front.m_Line, front.getWhichduan(),
                                                             BallMoveState::Follower);

            while (index <= last && chain[index]->getWhichduan() == front.getWhichduan()) ++index;
            if (index >= last) break;
            while (index <= last && chain[index]->m_Wave == front.m_Wave) ++index;
        }
    }
}

/// A segment that is not being pushed rolls back across a gap to its own colour, or to its thruster.
void LineControl::setLineBackAbsorbState() {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        // Also in the run-out, where a segment drawn to a thruster that has gone would never turn round.
        for (BallSprite* ball : chain) ball->setBackAbsorb(false);
        if (gameState != GameState::Playing) continue;

        for (std::size_t index = 0; index + 1 < chain.size(); ++index) {
            const BallSprite& ahead = *chain[index];
            if (!isPulledOnto(ahead, *chain[index + 1])) continue;
            turnSegment(ahead, BallMoveDirection::Backward);
            m_Scene.m_BallControl->updateBallBackAbsorbInLine(ahead.m_Line, ahead.getWhichduan(), true);
        }
    }
}

/// The rearmost segment of every wave starts forward whenever it has stopped.
void LineControl::setLineForwardMoveState() {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        for (int index = static_cast<int>(chain.size()) - 1; index >= 0;) {
            const BallSprite& rear = *chain[index];
            while (index >= 0 && chain[index]->getWhichduan() == rear.getWhichduan()) --index;

            // In play a lone ball at the very front decides for the segment behind it, which thus waits
            // for that ball to be pulled back. In the run-out it would wait for ever.
            const bool loneBallDecides = index == 0 && gameState != GameState::RunOut;
            const BallSprite& decider = *chain[loneBallDecides ? 0 : index + 1];
            if (decider.getBallDirect() == BallMoveDirection::Stopped)
                turnSegment(rear, BallMoveDirection::Forward);
            if (loneBallDecides) break;
            while (index >= 0 && chain[index]->m_Wave == rear.m_Wave) --index;
        }
    }
}

/// A moving segment is driven by the ball at its leading end.
void LineControl::setBallMoveState() {
    const auto segmentOf = [](const BallSprite& ball) { return ball.getWhichduan(); };
    const auto chooseDriver = [](Run segment) {
        for (BallSprite* ball : segment) ball->setBallMoveState(BallMoveState::Follower);
        const bool backward = segment.back()->getBallDirect() == BallMoveDirection::Backward;
        if (!backward && segment.front()->getBallDirect() != BallMoveDirection::Forward) return;
        BallSprite* driver = backward ? segment.back() : segment.front();
        driver->setBallMoveState(BallMoveState::Driver);
        driver->setTargetSpeed(0);
    };
    for (const BallList& chain : m_Scene.m_LineBalls) forEachRun(chain, segmentOf, chooseDriver);
}
