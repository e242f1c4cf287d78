/*
 * Turns a shot that has hit a chain into a member of it. insertBeforeSprite picks the side of the
 * struck ball and insertBall stores a ShoveRecord; updateCrushBall then glides the shot nearer
 * frame by frame while makeRoom shoves the chain apart. When the remaining distance reaches zero,
 * crushBallOver puts the shot into the chain, renumbers it and asks checkForRemove whether a group
 * has formed. Lower indices lie nearer the front, so a forward shove walks down the indices.
 */
#include <algorithm>

#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"

using namespace vorla;

namespace {

/// How many path points from the ball that was hit lie the two that decide the side, and the glide's aim.
constexpr int kSideReach = 20;
constexpr int kAimReach = 10;

constexpr float kGlidePerFrame = 6;
/// In ball spacings still to glide: from where the chain gives way, and from where it does so fully.
constexpr float kShoveFrom = 0.7f;
constexpr float kFullShoveFrom = 0.4f;
constexpr float kEarlyShove = 0.6f;

Vec2 pointNear(const Polyline& path, const BallSprite& ball, int offset) {
    // Clamping keeps the result on the path near its ends: point 5 with offset -20 gives point 0.
    return path[std::clamp(ball.m_PointIndex + offset, 0, lastIndexOf(path))];
}

}  // namespace

bool BallControl::insertBeforeSprite(const BallSprite* shot, const int& index, const int& line) const {
    const Polyline& path = m_Scene.m_LinePoints[line];
    const BallSprite& target = *m_Scene.m_LineBalls[line][index];
    // The shot goes in front if it is nearer to the point 20 ahead than to the point 20 behind; a
    // tie puts it behind.
    return shot->getPosition().distance(pointNear(path, target, kSideReach)) <
           shot->getPosition().distance(pointNear(path, target, -kSideReach));
}

void BallControl::insertBall(int shotIndex, int ballIndex, bool inFront, int line, float /*dt*/) {
    BallSprite* shot = m_Scene.m_ShotBalls[shotIndex];
    BallSprite* target = m_Scene.m_LineBalls[line][ballIndex];
    const Vec2 aim = pointNear(m_Scene.m_LinePoints[line], *target, inFront ? kAimReach : -kAimReach);
    // The distance is measured once here and then counts down by 6 a frame whatever dt is, so 60
    // units take ten frames.
    m_Scene.m_ShoveRecords.push_back({shot, inFront, line, shot->getPosition().distance(aim), target});
    endFlight(shotIndex);
}

void BallControl::updateCrushBall(float dt) {
    std::vector<ShoveRecord>& records = m_Scene.m_ShoveRecords;
    for (int line = 0; line < m_Scene.getLineCount(); ++line) {
        for (int index = 0; index < std::ssize(records);) {
            ShoveRecord& record = records[index];
            if (record.line == line) glide(record, dt);
            // glide clamps the distance at 0, so the exact comparison works. crushBallOver erases
            // the record and the next one takes its index.
            if (record.line == line && record.distance == 0) {
                crushBallOver(index);
            } else {
                ++index;
            }
        }
    }
}

void BallControl::glide(ShoveRecord& record, float dt) {
    BallSprite& shot = *record.shot;
    BallSprite& target = *record.target;
    shot.m_Wave = target.m_Wave;
    shot.setRotation(target.getRotation());
    shot.setLocalZOrder(target.getLocalZOrder() + 1);

    // Room is made the way that the target is going. On its leading side the neighbour gives way. On its
    // trailing side the target does, if a neighbour touches it there; else the room is there already.
    const bool ahead = record.inFront;
    BallSprite* neighbor = target.neighbor(ahead);
    const bool trailing =
        target.getBallDirect() == (ahead ? BallMoveDirection::Backward : BallMoveDirection::Forward);
    const bool targetYields = trailing && neighbor && neighbor->getWhichduan() == target.getWhichduan();
    // The slot is measured from the ball that is not shoved, so making room does not push the
    // shot's goal away.
    const Vec2 slot = targetYields ? placeBeside(*neighbor, m_Scene.m_BallSize, !ahead).position
                                   : placeBeside(target, m_Scene.m_BallSize, ahead).position;

    record.distance = std::max(record.distance - kGlidePerFrame, 0.0f);
    if (targetYields) {
        makeRoom(record, target, !ahead, dt);
    } else if (neighbor && !trailing) {
        makeRoom(record, *neighbor, ahead, dt);
    }
    // Keeps the shot's direction from the slot but sets its distance, so it closes in even while
    // the slot moves with the chain.
    shot.setPosition(slot + (shot.getPosition() - slot).normalized() * record.distance);
}

void BallControl::makeRoom(const ShoveRecord& record, BallSprite& shoved, bool forward, float dt) {
    const float spacing = m_Scene.m_BallSize;
    if (record.distance >= kShoveFrom * spacing) return;

    const float room =
        getDistanceOfBallInLine(record.target->neighbor(record.inFront), record.target) - spacing;
    // The gap has to grow as the shot comes nearer, until a whole ball size is free at distance 0.
    // With spacing 50, distance 30 and no room yet, 20 is lacking; as 30 is still above the 20 for
    // a full shove, the ball moves 12.
    const float lacking = spacing - record.distance - room;
    if (lacking <= 0) return;

    shoved.moveDis(record.distance > kFullShoveFrom * spacing ? lacking * kEarlyShove : lacking, forward);
    if (forward) {
        crushOneTimeForward(shoved.getIndexPosInLine() - 1, record.line, dt);
    } else {
        crushOneTimeBackward(shoved.getIndexPosInLine() + 1, record.line, dt);
    }
}

void BallControl::crushOneTimeForward(int from, int line, float dt) {
    const BallList& chain = m_Scene.m_LineBalls[line];
    while (from >= 0 && chain[from]->shoveMoveForward(dt)) --from;
}

void BallControl::crushOneTimeBackward(int from, int line, float dt) {
    const BallList& chain = m_Scene.m_LineBalls[line];
    while (from < std::ssize(chain) && chain[from]->shoveMoveBackward(dt)) ++from;
}

void BallControl::crushBallOver(int recordIndex) {
    // Taken out by value, because after the erase a reference would no longer mean this record.
    const ShoveRecord record = std::move(m_Scene.m_ShoveRecords[recordIndex]);
    m_Scene.m_ShoveRecords.erase(m_Scene.m_ShoveRecords.begin() + recordIndex);

    BallSprite& shot = *record.shot;
    const BallSprite& target = *record.target;
    shot.m_Line = target.m_Line;
    // checkForRemove compares wave and segment, so the shot needs both from its target before it
    // can match.
    shot.m_Wave = target.m_Wave;
    shot.setPlace(placeBeside(target, m_Scene.m_BallSize, record.inFront));
    shot.setBallSize(m_Scene.m_BallSize);
    shot.setLocalZOrder(target.getLocalZOrder());
    shot.setWhichduan(target.getWhichduan());
    shot.setBallDirect(target.getBallDirect());
    shot.setCurrentSpeed(target.getCurrentSpeed());
    shot.setTargetSpeed(target.getTargetSpeed());

    BallList& chain = m_Scene.m_LineBalls[record.line];
    // With the target at 5, a shot in front takes index 5 and pushes the target to 6, while a shot
    // behind takes 6.
    const int index = target.getIndexPosInLine() + (record.inFront ? 0 : 1);
    chain.insert(chain.begin() + index, record.shot);
    updateIndexInLine(record.line);

    int first = 0;
    int last = 0;
    checkForRemove(record.line, index, shot.getIndexColor(), first, last, 0);
}

void BallControl::updateIndexInLine(int line) {
    int index = 0;
    for (BallSprite* ball : m_Scene.m_LineBalls[line]) ball->setIndexPosInLine(index++);
}

bool BallControl::checkForRemove(int line, int index, int color, int& first, int& last, int combo) {
    if (m_Scene.m_ItemControl->m_RebornOn) return false;

    const BallList& chain = m_Scene.m_LineBalls[line];
    const BallSprite& seed = *chain[index];
    const auto joins = [&](const BallSprite* ball) {
        return ball && ball->getIndexColor() == color && ball->m_Wave == seed.m_Wave &&
               ball->getWhichduan() == seed.getWhichduan() &&
               ball->m_PointIndex > m_Scene.m_BallPath->getHidePointNumber();
    };
    // The run grows outwards from the seed: with matching balls at 4 and 6 around index 5, first
    // becomes 4 and last 6, a run of 3.
    first = last = index;
    while (joins(chain[first]->neighbor(true))) --first;
    while (joins(chain[last]->neighbor(false))) ++last;
    if (last - first + 1 < kSmallestMatch) {
        first = last = index;
        return false;
    }

    BallList group(chain.begin() + first, chain.begin() + last + 1);
    // An older request that shares a ball with the group gives way to the new one, so that no ball
    // of the group is queued twice.
    std::erase_if(m_Scene.m_RemoveRequests, [&](const RemoveRequest& pending) {
        return std::ranges::find_first_of(pending.balls, group) != pending.balls.end();
    });
    m_Scene.m_RemoveRequests.push_back({std::move(group), line, combo});
    return true;
}
