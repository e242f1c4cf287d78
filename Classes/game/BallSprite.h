#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/BallColor.h"
#include "game/BallItemType.h"
#include "game/Polyline.h"

enum class BallMoveDirection { Stopped = 0, Forward = 1, Backward = 2 };

/// A segment's driver sets its pace; the followers copy their neighbour's step.
enum class BallMoveState { Follower = 0, Driver = 1 };

/// The distance between the centres of touching balls.
inline constexpr float kBallSpacing = 50;

/// One ball: loaded in the cannon, in flight, or rolling in a chain.
///
/// In a chain it knows its place (path, point, list position, segment and wave), moves itself along the
/// path and turns its picture to look rolling. `LineControl` decides who drives, and how fast.
class BallSprite : public vorla::Sprite {
public:
    /// Null for an empty name.
    static BallSprite* createBall(const std::string& frameName);
    static BallSprite* createWithColor(int color);
    /// A ball of no `BallSize`; null for a null texture.
    static BallSprite* createWithBallTexture(vorla::Texture* texture);
    static std::string getBallName(int color) { return BallColor::lookOf(color).name; }

    /// Forgets all but the picture and the node's own state.
    bool initData();

    // Moving

    PathPlace getPlace() const { return {getPosition(), m_PointIndex}; }
    void setPlace(PathPlace place);
    void moveDis(float distance, bool forward);

    /// The step of a frame; each acts only on a ball that is going its way.
    void updateMoveForward(float dt) { updateMove(dt, true); }
    void updateMoveBackward(float dt) { updateMove(dt, false); }
    void updateForward(float dt) { step(dt, true); }
    void updateBackward(float dt) { step(dt, false); }

    /// Shortens a step that would run into another segment, and tells whether it did.
    bool checkForwardCollision(float& step) const { return checkCollision(step, true); }
    bool checkBackwardCollision(float& step) const { return checkCollision(step, false); }

    /// Gives way to the neighbour's last move during an insertion; false if it did not reach this ball.
    bool shoveMoveForward(float dt) { return shoveMove(dt, true); }
    bool shoveMoveBackward(float dt) { return shoveMove(dt, false); }

    /// The next ball of the chain towards the front, or else towards the tail; null at that end.
    BallSprite* neighbor(bool ahead) const;
    /// The position in the path's list, or the list's length when it is not there.
    int getSelfIndex() const;

    // Picture

    void forwardRotate();
    void backRotate() { forwardRotate(); }
    void changeFireBallRotation(vorla::Vec2 from, vorla::Vec2 to) { setRotation(rotationTowards(from - to)); }

    /// Rolls the picture by the way covered since the last call.
    void changePicInLine(float dt, bool forward);
    void forwardChangePic(float dt, int frames);
    void backChangePic(float dt, int frames);
    void changePic();
    /// Recolours the ball.
    void changeFrameName(int color);

    /// The explosion of a shot on the road block.
    void deathOnWall();

    // State

    vorla::Vec2 getBackPos() const { return BackPos; }
    void setBackPos(vorla::Vec2 position) { BackPos = position; }
    float getBallSize() const { return BallSize; }
    void setBallSize(float size) { BallSize = size; }
    /// Whether its segment is being pulled back onto the one behind.
    bool getBackAbsorb() const { return BackAbsorb; }
    void setBackAbsorb(bool pulled) { BackAbsorb = pulled; }
    /// Units a second.
    int getCurrentSpeed() const { return CurrentSpeed; }
    void setCurrentSpeed(int speed) { CurrentSpeed = speed; }
    int getTargetSpeed() const { return TargetSpeed; }
    void setTargetSpeed(int speed) { TargetSpeed = speed; }
    /// By how much a driver's speed changes in one frame.
    int getSpedChange() const { return SpedChange; }
    void setSpedChange(int change) { SpedChange = change; }
    int getCombTimes() const { return CombTimes; }
    void setCombTimes(int times) { CombTimes = times; }
    /// The segment, counted from 1 at the front of the path.
    int getWhichduan() const { return Whichduan; }
    void setWhichduan(int segment) { Whichduan = segment; }
    int getIndexColor() const { return IndexColor; }
    void setIndexColor(int color) { IndexColor = static_cast<std::uint16_t>(color); }
    int getIndexPosInLine() const { return IndexPosInLine; }
    void setIndexPosInLine(int index) {
        if (index >= 0) IndexPosInLine = index;
    }
    BallMoveState getBallMoveState() const { return m_MoveState; }
    void setBallMoveState(BallMoveState state) { m_MoveState = state; }
    BallMoveDirection getBallDirect() const { return BallDirect; }
    void setBallDirect(BallMoveDirection direction) { BallDirect = direction; }

    BallItemType m_ItemType = BallItemType::None;
    bool m_IsThruster = false;
    bool m_Removed = false;  ///< It has left its chain for good.
    int m_Line = 0;
    int m_Wave = 0;
    int m_PointIndex = 0;
    float m_LastMove = 0;  ///< The distance asked of the last move, whatever came of it.

private:
    const Polyline& path() const;
    void updateMove(float dt, bool forward);
    void step(float dt, bool forward);
    void drive(float dt, bool forward);
    void follow(bool forward);
    bool checkCollision(float& step, bool forward) const;
    bool shoveMove(float dt, bool forward);
    bool rolls() const;
    void showRollFrame(int frame);

    vorla::Vec2 BackPos;
    float BallSize = 0;
    bool BackAbsorb = false;
    int CurrentSpeed = 0;
    int TargetSpeed = 0;
    int SpedChange = 0;
    int CombTimes = 0;
    int Whichduan = 0;
    int IndexPosInLine = 0;
    std::uint16_t IndexColor = 0;
    BallMoveDirection BallDirect = BallMoveDirection::Stopped;
    BallMoveState m_MoveState = BallMoveState::Follower;

    vorla::Vec2 m_RollLastPos;  ///< (0, 0) until it has rolled.
    float m_RollRest = 0;       ///< The way covered that no roll frame has shown yet.
    int m_RollFrame = 0;
};

using BallList = std::vector<vorla::Handle<BallSprite>>;
