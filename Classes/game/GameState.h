#pragma once

/// What the level is doing, which decides what each frame runs.
enum class GameState {
    Paused = 0,
    RouteFlash = 1,  ///< The opening flash runs along the paths.
    Playing = 2,
    ReviveOffer = 3,  ///< The chains stand still under the revive dialog.
    WinTally = 4,     ///< The stretch that the chains did not reach is counted off.
    BossDying = 5,
    RunOut = 6,  ///< The level is lost, and the chains race to their holes.
    Over = 7,
};

/// Outlives its level: until the next one starts, it is as the last one left it.
inline GameState gameState = GameState::Paused;
/// The state to which a pause returns.
inline GameState lastState = GameState::Paused;

/// 1 while the balls wear their colour-blind marks, else 0.
inline int gameModel = 0;
