#pragma once

inline constexpr int kLevelCount = 184;

/// The level to play or being played, from 1 to `kLevelCount`.
inline int scene_num = 0;

/// For developers: when not 0, every level counts as open.
inline int Switch_Game_Test = 0;
