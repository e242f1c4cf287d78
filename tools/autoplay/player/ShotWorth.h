#pragma once

#include "player/Board.h"

/// The worth of a shot that hits nothing: less than any useful one, more than one that only adds a ball.
inline constexpr float kWorthOfMiss = 1;

/// How much good it does to land the cannon's shot, in `color`, there. A player who `plans` also
/// counts items and the combo that would follow.
float worthOf(const GameScene& scene, const std::optional<Board::Hit>& hit, int color, bool plans);
