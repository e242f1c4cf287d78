/*
 * Moves the chains in a fixed order: directions, drivers and speeds, then the step itself, then
 * new segment numbers from the new gaps, then the joins. Collision records link the last two:
 * updateLineSegment adds a pair that was apart and now holds together, and handleCollisionInLine
 * checks it for a match, sets the joined segment's direction and speed, and empties the list.
 * Thrusters with nothing to push are cleared last.
 */
#include "game/LineControl.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Console.h"
#include "game/BallControl.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

/// By how much neighbours may be further apart than their size and still touch.
constexpr float kTouchSlack = 1;
constexpr float kShoveSlack = 0.5f;

/// The share of its speed with which a segment that rolled back onto another carries on.
constexpr double kRebound = 0.3;
constexpr double kReboundAfterMatch = 0.1;

}  // namespace

LineControl::LineControl(GameScene& scene) : m_Scene(scene) {
    init();
}

LineControl::~LineControl() {
    console::log("~LineControl()");
}

void LineControl::init() {
    m_RushOver = {};
}

void LineControl::update(float dt) {
    setballZ();
    updatelineState(dt);
    checkRemoveThruster();
}

void LineControl::setballZ() {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        int zOrder = z::kFrontBall;
        // Repeated each frame, since insertions and removals change the order; the front ball lies
        // on top.
        for (BallSprite* ball : chain) ball->setLocalZOrder(zOrder--);
    }
}

void LineControl::updatelineState(float dt) {
    if (m_Scene.m_ItemControl->isRollingBack()) setLineBackwardMoveState();
    setLineBackAbsorbState();
    setLineForwardMoveState();
    // Drivers follow from the directions just set. Choosing them zeroes their target speed, so the
    // speeds must come after.
    setBallMoveState();
    setLineBallTargetSpeed();
    updatelineMove(dt);
    updateLineSegment();
    handleCollisionInLine();
}

/// Each segment moves from its driver on, so that a follower finds its neighbour's step already taken.
void LineControl::updatelineMove(float dt) {
    for (const BallList& chain : m_Scene.m_LineBalls) {
        // A segment moving backward is driven by its rear ball, one moving forward by its front
        // ball, hence the opposite orders.
        for (BallSprite* ball : chain | std::views::reverse) ball->updateMoveBackward(dt);
    }
    for (const BallList& chain : m_Scene.m_LineBalls) {
        for (BallSprite* ball : chain) ball->updateMoveForward(dt);
    }
}

void LineControl::updateLineSegment() {
    const float spacing = m_Scene.m_BallSize;
    for (const BallList& chain : m_Scene.m_LineBalls) {
        int segment = 1;
        for (std::size_t index = 0; index + 1 < chain.size(); ++index) {
            BallSprite* ahead = chain[index];
            BallSprite* behind = chain[index + 1];
            // Read before the renumbering, while both balls still have their numbers from the last
            // frame.
            const bool wereApart = ahead->getWhichduan() != behind->getWhichduan();
            ahead->setWhichduan(segment);

            const float gap = m_Scene.m_BallControl->getDistanceOfBallInLine(ahead, behind);
            const bool touching = gap < spacing + kTouchSlack;
            float room = 0;
            // At a spacing of 40, a shot with 15 left to glide gives a room of 25, and the pair
            // holds together up to a gap of 65.5.
            const bool shoving = !touching && m_Scene.checkBallShoving(ahead, behind, room) &&
                                 gap <= spacing + room + kShoveSlack;
            if (!touching && !shoving) {
                ++segment;
            } else if (wereApart) {
                addCollisionRecord(ahead, behind, shoving);
            }
        }
        // The loop numbers only the ball ahead in each pair, which leaves out the tail.
        if (!chain.empty()) chain.back()->setWhichduan(segment);
    }
}

void LineControl::addCollisionRecord(BallSprite* ahead, BallSprite* behind, bool shoving) {
    const bool known = std::ranges::any_of(m_CollisionRecords, [&](const CollisionRecord& record) {
        return record.ballAhead == ahead && record.ballBehind == behind;
    });
    if (!known) m_CollisionRecords.push_back({ahead, behind, shoving});
}

void LineControl::handleCollisionInLine() {
    // Joins nearer the front go first; where several fall into one segment, the one nearest the
    // tail has the last word on direction and speed.
    std::ranges::sort(m_CollisionRecords, {}, [](const CollisionRecord& record) {
        return std::pair(record.ballAhead->m_Line, record.ballAhead->getIndexPosInLine());
    });
    for (const auto& [ahead, behind, shoving] : m_CollisionRecords) {
        int first = 0;
        int last = 0;
        // A shot still gliding in lies between the two balls, so their colours do not count as
        // meeting.
        const bool matched = !shoving && ahead->getIndexColor() == behind->getIndexColor() &&
                             checkCollisionRemoveInLine(ahead, first, last);

        const bool rebounds = ahead->getBallDirect() == BallMoveDirection::Backward;
        const BallSprite* leader = rebounds ? ahead : behind;
        // After rolling back at 200, the joined segment carries on at 60, or at 20 after a match;
        // otherwise it takes the full speed of the ball behind.
        const double share = !rebounds ? 1 : matched ? kReboundAfterMatch : kRebound;
        m_Scene.m_BallControl->updateBallMoveDirectionInLine(
            ahead->m_Line, ahead->getWhichduan(), leader->getBallDirect(),
            static_cast<float>(leader->getCurrentSpeed() * share));
    }
    m_CollisionRecords.clear();
}

bool LineControl::checkCollisionRemoveInLine(const BallSprite* ball, int& first, int& last) {
    if (!m_Scene.m_BallControl->checkForRemove(ball->m_Line, ball->getIndexPosInLine(), ball->getIndexColor(),
                                               first, last, 1)) {
        return false;
    }
    const BallList& chain = m_Scene.m_LineBalls[ball->m_Line];
    BallSprite* ahead = chain[first]->neighbor(true);
    const BallSprite* behind = chain[last]->neighbor(false);
    // These two will face each other once the matched run is gone. With a red, three blues and a
    // red, and a count of 0 on the given blue, the red ahead gets 1.
    if (ahead && behind && ahead->getIndexColor() != kThrusterColor &&
        ahead->getIndexColor() == behind->getIndexColor()) {
        ahead->setCombTimes(ball->getCombTimes() + 1);
    }
    return true;
}

/// A thruster at the front of its wave has nothing left to push.
void LineControl::checkRemoveThruster() {
    for (int line = 0; line < m_Scene.getLineCount(); ++line) {
        const BallList& chain = m_Scene.m_LineBalls[line];
        for (int index = 0; index < std::ssize(chain);) {
            const bool leadsWave = index == 0 || chain[index - 1]->m_Wave != chain[index]->m_Wave;
            if (leadsWave && chain[index]->m_IsThruster) {
                // The index stays put, as the next ball moves up into the freed place.
                m_Scene.clearball(index, index, line, 0);
            } else {
                ++index;
            }
        }
    }
}
