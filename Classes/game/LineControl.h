#pragma once

#include <array>
#include <set>
#include <span>
#include <vector>

#include "game/GameplayModel.h"

class GameScene;

/// Two neighbours of different segments that have come to touch.
struct CollisionRecord {
    BallSprite* ballAhead = nullptr;
    BallSprite* ballBehind = nullptr;
    bool shoving = false;  ///< They touch only through a shot that is gliding in between them.
};

/// Moves the chains.
///
/// Each frame it gives every segment a direction and every moving one a driver and a speed, moves the
/// balls, and then finds the segments anew and joins those that have met. A wave is pushed from its rear;
/// a part ahead of a gap coasts to a halt, or is pulled back if the colours at the gap match.
class LineControl {
public:
    explicit LineControl(GameScene& scene);
    ~LineControl();
    void init();

    void update(float dt);

    void addCollisionRecord(BallSprite* ahead, BallSprite* behind, bool shoving);
    /// The speed for a segment that is pushed: a rush at first, a crawl near the hole, else the normal one.
    int getFixedLineDuanForwardSpeed(int line, int segment);
    void fixedLineWaveRushOver(int line, int wave);
    /// Chooses how quickly a driver's speed approaches its target.
    static void setBallSpeedChange(BallSprite* ball);
    bool checkCollisionRemoveInLine(const BallSprite* ball, int& first, int& last);

private:
    using Run = std::span<const vorla::Handle<BallSprite>>;

    /// Calls `visit` with each run of neighbours that have the same `key`, from the front.
    template <class Key, class Visit>
    static void forEachRun(Run balls, Key key, Visit visit) {
        while (!balls.empty()) {
            std::size_t length = 1;
            while (length < balls.size() && key(*balls[length]) == key(*balls[0])) ++length;
            visit(balls.first(length));
            balls = balls.subspan(length);
        }
    }

    void setballZ();
    void updatelineState(float dt);

    void setLineBackwardMoveState();
    void setLineBackAbsorbState();
    void setLineForwardMoveState();
    void setBallMoveState();
    void turnSegment(const BallSprite& member, BallMoveDirection direction);

    void setLineBallTargetSpeed();
    void setForwardSpeeds(Run wave);
    void setBackwardSpeeds(Run wave);

    void updatelineMove(float dt);
    void updateLineSegment();
    void handleCollisionInLine();
    void checkRemoveThruster();

    GameScene& m_Scene;
    std::array<std::set<int>, kMaxPaths> m_RushOver;  ///< Per path, the waves that have rushed in.
    std::vector<CollisionRecord> m_CollisionRecords;  ///< Empty between frames.
};
