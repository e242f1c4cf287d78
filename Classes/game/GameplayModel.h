#pragma once

#include <array>
#include <vector>

#include "game/BallFrames.h"
#include "game/BallSprite.h"

inline constexpr int kMaxPaths = 2;
inline constexpr int kSmallestMatch = 3;

/// What the cannon fires next. All but the first act at once on the ball that they aim at.
enum class PaotaiFireType { Normal = 1, Sniper = 2, SameColor = 3, Transform = 4 };

enum class CannonMode {
    Turning = 1,  ///< It turns on one of a few spots.
    Rail = 2,     ///< It slides along a row of spots, and fires straight up.
};

/// A shot that has hit a chain and is gliding into its place beside the ball that it hit.
struct ShoveRecord {
    vorla::Handle<BallSprite> shot;
    bool inFront = false;
    int line = 0;
    float distance = 0;  ///< Still to glide.
    vorla::Handle<BallSprite> target;
};

/// A match that waits for the next frame's removal. It names its balls rather than their positions, which
/// may shift meanwhile.
struct RemoveRequest {
    BallList balls;
    int line = 0;
    int combo = 0;  ///< 0 for a match made by a shot, 1 for one made by two segments meeting.
};

/// Two balls of one colour that face each other across a gap.
struct ComboPair {
    vorla::Handle<BallSprite> ahead;
    vorla::Handle<BallSprite> behind;
    int count = 0;
};

/// The board of one level, which the scene and its controllers all read and change directly.
///
/// A change is seen by the next controller in the same frame. Lists "per path" have one entry for each of
/// the level's paths. Plain sprite pointers are scenery, which lives as long as the scene.
class GameplayModel {
public:
    int getLineCount() const { return static_cast<int>(m_LineBalls.size()); }
    bool hasRoadBlock() const { return m_RoadBlock[0] != vorla::Vec2{} && m_RoadBlock[1] != vorla::Vec2{}; }

    /// Whether a shot is gliding in between two neighbours; if so, `room` is the space that it takes by now.
    bool checkBallShoving(const BallSprite* ahead, const BallSprite* behind, float& room) const;
    bool checkShoingAtBallBehind(const BallSprite* ball) const;
    /// Drops the combo pairs that no longer face each other.
    void updateCombData();

    PaotaiFireType getFireType() const { return FireType; }
    void setFireType(PaotaiFireType type) { FireType = type; }
    /// The seconds played.
    float getTimeLong() const { return TimeLong; }
    void setTimeLong(float seconds) { TimeLong = seconds; }
    /// Whether the chains are held for a tutorial, or for the player's first shot at a boss.
    bool getNewPlayerGuide() const { return NewPlayerGuide; }
    void setNewPlayerGuide(bool held) { NewPlayerGuide = held; }
    /// The cannon.
    vorla::Sprite* getPaotai() const { return Paotai; }
    void setPaotai(vorla::Sprite* cannon) { Paotai = cannon; }
    /// Null on a level without a boss.
    vorla::Sprite* getBossSprite() const { return BossSprite; }
    void setBossSprite(vorla::Sprite* boss) { BossSprite = boss; }
    /// The seconds until the cannon has reloaded.
    float getRecoverShootTime() const { return RecoverShootTime; }
    void setRecoverShootTime(float seconds) { RecoverShootTime = seconds; }

    // Chains, per path

    /// Index 0 is the front ball, nearest the hole. Wave numbers never fall towards the tail.
    std::vector<BallList> m_LineBalls;
    std::vector<Polyline> m_LinePoints;
    std::vector<int> m_WaveIndex;       ///< The wave being emitted.
    std::vector<int> m_WaveBallIndex;   ///< How many of its balls are out.
    std::vector<bool> m_LineEmitted;    ///< All waves are out.
    std::vector<int> m_FirstBallIndex;  ///< The path point at which the front ball was last seen.
    float m_BallSize = kBallSpacing;
    BallFrames m_BallFrames;

    // Cannon and shots

    Polyline m_CannonSpots;  ///< From left to right.
    CannonMode m_CannonMode = CannonMode::Turning;
    BallList m_GunBalls;  ///< At least two; index 0 fires next.
    std::vector<int> m_FireColors;
    bool m_CanFire = false;
    bool m_WaitRushOver = true;  ///< The cannon does not reload before the first wave has rushed in.
    bool m_FireRequest = false;
    float m_FireAngle = 0;  ///< Radians from the x axis, like `m_ShotAngles`.
    BallList m_ShotBalls;   ///< In flight.
    std::vector<float> m_ShotAngles;

    // Insertion and removal

    std::vector<ShoveRecord> m_ShoveRecords;
    std::vector<RemoveRequest> m_RemoveRequests;
    std::vector<ComboPair> m_ComboPairs;

    // Scenery

    std::vector<vorla::Sprite*> m_SpotBases;
    Polyline m_BridgePoints;  ///< A pair for each bridge.
    std::vector<vorla::Sprite*> m_BridgeCovers;
    std::vector<int> m_BridgeIndex;          ///< Per cover, the path point nearest its far edge.
    std::array<vorla::Vec2, 2> m_RoadBlock;  ///< Its lower and upper end, or both (0, 0).
    Polyline m_BossTrack;                    ///< From left to right, at one height.
    std::vector<vorla::Sprite*> m_EndFires;

protected:
    PaotaiFireType FireType = PaotaiFireType::Normal;
    float TimeLong = 0;
    bool NewPlayerGuide = false;
    vorla::Sprite* Paotai = nullptr;
    vorla::Sprite* BossSprite = nullptr;
    float RecoverShootTime = 0;
};
