#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/GameplayModel.h"

class GameScene;

/// Puts balls into the chains, by emission and by shots, and finds the matches among them.
///
/// A wave is a run of coloured balls closed by a thruster; on a boss level there is one endless wave. A
/// segment is a run of touching balls. Each heading below has a source file of its own.
class BallControl {
public:
    /// The path point, inside the hidden lead-in, at which every wave starts.
    static constexpr int kStartPointIndex = 400;
    /// As the speed of `updateBallMoveDirectionInLine`.
    static constexpr float kKeepSpeed = -1;

    explicit BallControl(GameScene& scene) : m_Scene(scene) {}
    ~BallControl();

    // Emission

    void update(float /*dt*/) { checkBociCover(); }
    /// Lets the path's next ball in, if there is room for it.
    void startRollBall(int line);
    bool couldRunBall(float need, int from, int to, unsigned line) const;
    float genBallCondition(int from, int to, unsigned line) const;
    void generateBall(int wave, int color, int line);
    /// Merges each wave whose thruster the next wave has caught up with.
    void checkBociCover();

    // Colours

    static std::string getBallName(int color) { return BallSprite::getBallName(color); }
    /// Draws the colour that follows `previous`. Colours come in runs, and neighbouring runs differ.
    int genColor(int line, int previous);
    /// Draws all colours of a wave in advance.
    void loadTotalBallColor(int line, int wave);
    /// The colour of a ball of the path's current wave, or `kNoColor`.
    int getCreateBallColor(int line, int position);
    /// The colours that the current waves have still to bring.
    std::vector<int> getWillAppearColor() const;

    // Flight

    /// Moves the flying shots, and deals with what they hit.
    void Collision(float dt);
    bool checkCollisionWithBall(vorla::Vec2 point, int& index, int& line) const;
    bool checkCollisionWithBoss(vorla::Vec2 point) const;

    // Insertion

    bool insertBeforeSprite(const BallSprite* shot, const int& index, const int& line) const;
    /// Ends a shot's flight and starts its glide.
    void insertBall(int shotIndex, int ballIndex, bool inFront, int line, float dt);
    /// Advances every glide by one frame.
    void updateCrushBall(float dt);
    void crushBallOver(int recordIndex);
    /// Passes a shove along the chain until it meets a gap.
    void crushOneTimeForward(int from, int line, float dt);
    void crushOneTimeBackward(int from, int line, float dt);
    void updateIndexInLine(int line);

    /// Files the removal of the match around a ball, if there is one, and gives its extent.
    bool checkForRemove(int line, int index, int color, int& first, int& last, int combo);

    // Measures. A walk that runs out of path ends at the path's end.

    void getBeforeOfBall(const BallSprite* ball, float length, vorla::Vec2& position, int& pointIndex) const;
    void getBehindOfBall(const BallSprite* ball, float length, vorla::Vec2& position, int& pointIndex) const;
    vorla::Vec2 getPointBeforeBall(const BallSprite* ball, float length) const;
    vorla::Vec2 getPointBehindBall(const BallSprite* ball, float length) const;
    /// Along the path; 0 for balls of different paths.
    float getDistanceOfBallInLine(const BallSprite* a, const BallSprite* b) const;

    /// The place on the path that is one ball away in a straight line; (0, 0) if the path ends first.
    vorla::Vec2 getTracePoint(vorla::Vec2 position, int pointIndex, int line, bool forward, int) const;
    /// The first fifth of the way from `a` to `b` that is at least `radius` from `center`, or (0, 0).
    static vorla::Vec2 getTraceDetailPt(vorla::Vec2 a, vorla::Vec2 b, vorla::Vec2 center, float radius);
    /// The same, leaving out `a` itself.
    static vorla::Vec2 getTraceDetailPt_one(vorla::Vec2 a, vorla::Vec2 b, vorla::Vec2 center, float radius);

    // Segments

    /// Stopping a segment also takes its speed and its driver.
    void updateBallMoveDirectionInLine(int line, int segment, BallMoveDirection direction, float speed);
    void updateBallBackAbsorbInLine(int line, int segment, bool on);
    void updateBallMoveStateInLine(int line, int segment, BallMoveState state);
    BallSprite* getFixedLineDuanFirstBall(int line, int segment) const;
    void setTotalBallDirectionStop();

    void decreaseBallsDuan(int line, int from);
    void updateBallMoveSpeedWithGreaterIndex(int line, int segment, int from, float speed);
    void updateBallMoveSpeedWithLesserIndex(int line, int segment, int to, float speed);
    void setCurrentSpeedOfDuan(int line, int segment, int speed);
    void setCurrentSpeedOfSomeInDuan(int line, int segment, int count, int speed);
    int getMaxDuanInLine(int line) const;
    int getMinDuanInLine(int line) const;
    /// Whether a segment holds a coloured ball.
    bool existFiexdDuanBall(int line, int segment) const;
    /// Whether a ball is the last, or has a wide gap behind it.
    bool exsitBackBallOrDisLagreBallSize(int index, int line) const;

private:
    bool hasRoomForNextBall(int line) const;
    bool touchesNextWave(const BallSprite& thruster, const BallSprite& next) const;

    bool flyShot(int shotIndex, int reach, float dt);
    bool hitsRoadBlock(vorla::Vec2 point) const;
    bool isCoveredAt(vorla::Vec2 point, const BallSprite& ball) const;
    void endFlight(int shotIndex);
    void discardShot(int shotIndex);

    void glide(ShoveRecord& record, float dt);
    void makeRoom(const ShoveRecord& record, BallSprite& shoved, bool forward, float dt);

    PathPlace placeBeside(const BallSprite& ball, float length, bool ahead) const;
    void setSpeedInRange(int line, int segment, int from, int end, int speed);

    GameScene& m_Scene;
    int m_StartPointIndex = kStartPointIndex;
    std::array<int, kMaxPaths> m_RunLeft{};  ///< How many more balls the current run of one colour takes.
    int m_LastBossColor = kNoColor;
    std::array<std::vector<int>, kMaxPaths>
        m_WaveColors;  ///< Per path, the current wave in the order of emission.
};
