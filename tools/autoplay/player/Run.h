#pragma once

#include "harness/Harness.h"
#include "player/Player.h"

enum class Result { Win, Loss, Stuck };

struct Outcome {
    Result result = Result::Stuck;
    int stars = 0;
    int score = 0;
    float seconds = 0;
};

/// Plays a level that has just started to its result, or for 15 minutes. Throws on a broken invariant or
/// a missing resource. `onFrame` is given the number of each frame played.
Outcome playLevel(const GameScene& scene, Skill skill, std::uint32_t seed,
                  const std::function<void(int)>& onFrame = {});
