#pragma once

class GameScene;

/// A level with two paths, one in each half of the screen, each in rows to and fro, whose one wave holds a
/// given number of balls. Nine rows hold 400 balls on the screen at once. It borrows the tuning of a
/// real level with two paths.
namespace bench {

/// Starts the level through the map with `balls` balls in all, and steps until they are all on the screen
/// and rolling. Throws if the level ends or stops first.
GameScene& startBusyLevel(int balls, int rows);

/// The balls in the chains now.
int chainBalls(const GameScene& scene);

}  // namespace bench
