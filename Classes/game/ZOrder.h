#pragma once

/// The drawing order in the gameplay layer, from the back.
namespace z {

inline constexpr int kShadow = 100;
inline constexpr int kWarningDot = 800;
/// Each ball of a chain lies one below the ball ahead of it.
inline constexpr int kFrontBall = 900;
inline constexpr int kRouteFlash = 900;
inline constexpr int kExplosion = 905;
/// At rest; a cover sinks among the balls while a chain crosses it.
inline constexpr int kBridgeCover = 905;
inline constexpr int kRail = 909;
inline constexpr int kMainScenery = 910;
inline constexpr int kHole = 950;
inline constexpr int kSideScenery = 954;
inline constexpr int kCannon = 955;
inline constexpr int kBoss = 955;
inline constexpr int kShot = 956;
inline constexpr int kMoveHintText = 956;
inline constexpr int kMoveHintArrow = 957;
inline constexpr int kBossFire = 957;
inline constexpr int kItemIcon = 958;
inline constexpr int kItemBurst = 959;
inline constexpr int kMuzzleFlash = 960;
inline constexpr int kSideMask = 960;
inline constexpr int kWeather = 969;
inline constexpr int kAnnouncement = 970;
inline constexpr int kHud = 1000;

}  // namespace z
