/*
 * Moves balls along their path and keeps segments from running into each other. A driver turns its
 * speed into a distance, which `checkCollision` may cut; each follower copies `m_LastMove` from
 * the neighbour on the side it travels to. A leader therefore has to step before its follower, or
 * the follower repeats the move of the frame before. Neighbours are found through
 * `IndexPosInLine`, which must match the order of the scene's list.
 */
#include <algorithm>

#include "game/BallControl.h"
#include "game/BallSprite.h"
#include "game/GameScene.h"

using namespace vorla;

const Polyline& BallSprite::path() const {
    return GameScene::shared()->m_LinePoints[m_Line];
}

BallSprite* BallSprite::neighbor(bool ahead) const {
    const BallList& chain = GameScene::shared()->m_LineBalls[m_Line];
    const int index = IndexPosInLine + (ahead ? -1 : 1);
    return index >= 0 && index < std::ssize(chain) ? chain[index].get() : nullptr;
}

// Searches the list itself, so the result holds even while `IndexPosInLine` is out of date.
int BallSprite::getSelfIndex() const {
    const BallList& chain = GameScene::shared()->m_LineBalls[m_Line];
    return static_cast<int>(std::ranges::find(chain, this, &Handle<BallSprite>::get) - chain.begin());
}

void BallSprite::setPlace(PathPlace place) {
    setPosition(place.position);
    m_PointIndex = place.pointIndex;
}

void BallSprite::moveDis(float distance, bool forward) {
    // Noted even when it is 0, so that followers copying it stand still too.
    m_LastMove = distance;
    if (distance <= 0) return;
    if (forward) {
        setPlace(walkForward(path(), getPlace(), distance));
    } else if (m_PointIndex > 0) {
        setPlace(walkBackward(path(), getPlace(), distance));
    } else {
        // Point 0 has none before it, so the ball is put on the start of the path.
        setPlace({path().front(), 0});
    }
}

void BallSprite::updateMove(float dt, bool forward) {
    if (BallDirect != (forward ? BallMoveDirection::Forward : BallMoveDirection::Backward)) return;
    forwardRotate();
    step(dt, forward);
    changePicInLine(dt, forward);
}

void BallSprite::step(float dt, bool forward) {
    m_MoveState == BallMoveState::Driver ? drive(dt, forward) : follow(forward);
}

void BallSprite::drive(float dt, bool forward) {
    // The target caps the change: from 100 to 130 by 20, the speed goes to 120 and then 130.
    CurrentSpeed = CurrentSpeed < TargetSpeed ? std::min(CurrentSpeed + SpedChange, TargetSpeed)
                                              : std::max(CurrentSpeed - SpedChange, TargetSpeed);
    if (CurrentSpeed <= 0) {
        GameScene::shared()->m_BallControl->updateBallMoveDirectionInLine(
            m_Line, Whichduan, BallMoveDirection::Stopped, BallControl::kKeepSpeed);
        return;
    }
    float distance = static_cast<float>(CurrentSpeed) * dt;
    checkCollision(distance, forward);
    moveDis(distance, forward);
}

void BallSprite::follow(bool forward) {
    const BallSprite* leader = neighbor(forward);
    if (leader) CurrentSpeed = leader->CurrentSpeed;
    moveDis(leader ? leader->m_LastMove : 0, forward);
}

bool BallSprite::checkCollision(float& step, bool forward) const {
    const BallSprite* other = neighbor(forward);
    if (!other || other->Whichduan == Whichduan) return false;

    const GameScene& scene = *GameScene::shared();
    const float gap = scene.m_BallControl->getDistanceOfBallInLine(this, other);
    float room = 0;
    scene.checkBallShoving(forward ? other : this, forward ? this : other, room);
    // The room is negative while the shot is still more than a ball away.
    const float free = gap - BallSize - room;
    // With a gap of 120, a size of 50 and a room of 20, a step of 60 is cut to 50. A negative
    // result makes `moveDis` leave the ball in place.
    if (step >= free) {
        step = free;
        return true;
    }
    // Matters only for a negative room: with a gap of 60, a size of 50 and a room of -20, a step
    // of 15 passes the first test but is cut to 10 here.
    if (step < gap - BallSize) return false;
    step = gap - BallSize;
    return true;
}

bool BallSprite::shoveMove(float dt, bool forward) {
    const BallSprite* pusher = neighbor(!forward);
    if (!pusher || pusher->m_LastMove == 0) return false;

    float distance = pusher->m_LastMove;
    if (pusher->Whichduan != Whichduan) {
        const GameScene& scene = *GameScene::shared();
        // Across segments only the overlap is passed on: at a ball size of 50 and a distance of
        // 42, this ball moves 8.
        distance = scene.m_BallSize - scene.m_BallControl->getDistanceOfBallInLine(pusher, this);
        if (distance <= 0) return false;
    }
    moveDis(distance, forward);
    forwardRotate();
    changePicInLine(dt, forward);
    return true;
}
