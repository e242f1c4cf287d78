/*
 * Measures along a line's path and finds points at a given distance from a ball. placeBeside walks
 * the path from a ball's place, and the before and behind getters wrap it; getDistanceOfBallInLine
 * measures the gap between two balls. getTracePoint instead looks for a point a ball size away in
 * a straight line, and settles it to a fifth of a path step.
 */
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/GameScene.h"

using namespace vorla;

namespace {

Vec2 firstFifthBeyond(Vec2 a, Vec2 b, Vec2 center, float radius, int firstFifth) {
    // From (0, 0) to (50, 0), with the centre at (0, 0) and radius 25, the tries at 0, 10 and 20
    // fall short and (30, 0) is returned.
    for (int fifth = firstFifth; fifth <= 5; ++fifth) {
        const Vec2 point = a + (b - a) * (static_cast<float>(fifth) / 5);
        if (point.distance(center) >= radius) return point;
    }
    return {};
}

void unpack(PathPlace place, Vec2& position, int& pointIndex) {
    position = place.position;
    pointIndex = place.pointIndex;
}

}  // namespace

PathPlace BallControl::placeBeside(const BallSprite& ball, float length, bool ahead) const {
    const Polyline& path = m_Scene.m_LinePoints[ball.m_Line];
    return ahead ? walkForward(path, ball.getPlace(), length) : walkBackward(path, ball.getPlace(), length);
}

void BallControl::getBeforeOfBall(const BallSprite* ball, float length, Vec2& position,
                                  int& pointIndex) const {
    unpack(placeBeside(*ball, length, true), position, pointIndex);
}

void BallControl::getBehindOfBall(const BallSprite* ball, float length, Vec2& position,
                                  int& pointIndex) const {
    unpack(placeBeside(*ball, length, false), position, pointIndex);
}

Vec2 BallControl::getPointBeforeBall(const BallSprite* ball, float length) const {
    return placeBeside(*ball, length, true).position;
}

Vec2 BallControl::getPointBehindBall(const BallSprite* ball, float length) const {
    return placeBeside(*ball, length, false).position;
}

float BallControl::getDistanceOfBallInLine(const BallSprite* a, const BallSprite* b) const {
    if (a->m_Line != b->m_Line) return 0;
    if (a->m_PointIndex == b->m_PointIndex) return a->getPosition().distance(b->getPosition());
    if (a->m_PointIndex > b->m_PointIndex) std::swap(a, b);

    const Polyline& path = m_Scene.m_LinePoints[a->m_Line];
    // A ball lies between its own path point and the next. For points 10 and 14 the sum runs from
    // a to point 11, along to point 14, and on to b.
    const int from = a->m_PointIndex + 1;
    const int to = b->m_PointIndex;
    return a->getPosition().distance(path[from]) + m_Scene.m_BallPath->calDistance(a->m_Line, from, to) +
           path[to].distance(b->getPosition());
}

Vec2 BallControl::getTracePoint(Vec2 position, int pointIndex, int line, bool forward, int) const {
    const Polyline& path = m_Scene.m_LinePoints[line];
    const int step = forward ? 1 : -1;
    for (int index = pointIndex; index >= 0 && index <= lastIndexOf(path); index += step) {
        if (path[index].distance(position) < m_Scene.m_BallSize) continue;
        // The point before was too near, so the wanted distance is crossed between it and this
        // one; at the first point, position itself takes its place.
        const Vec2 nearer = index == pointIndex ? position : path[index - step];
        return getTraceDetailPt(nearer, path[index], position, m_Scene.m_BallSize);
    }
    return {};
}

Vec2 BallControl::getTraceDetailPt(Vec2 a, Vec2 b, Vec2 center, float radius) {
    return firstFifthBeyond(a, b, center, radius, 0);
}

Vec2 BallControl::getTraceDetailPt_one(Vec2 a, Vec2 b, Vec2 center, float radius) {
    // Starting at 1 leaves out a itself.
    return firstFifthBeyond(a, b, center, radius, 1);
}
