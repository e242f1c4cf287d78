#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Geometry.h"

/// A breathing scale: each axis swings between its base and the base plus twice the amplitude, the two
/// a quarter period apart.
struct Bounce {
    bool enabled = true;
    float frequency = 0;  ///< Radians a second.
    float amplitude = 0;
    float phase = 0;
    vorla::Vec2 base{1, 1};

    /// Gives the scale of the present phase, and then moves the phase on.
    vorla::Vec2 advance(float dt) {
        constexpr double kWrap = 20 * std::numbers::pi;
        const double angle = phase;
        phase += dt * frequency;
        if (phase > kWrap) phase = static_cast<float>(phase - kWrap);
        return {static_cast<float>((std::sin(angle) + 1) * amplitude + base.x),
                static_cast<float>((std::cos(angle) + 1) * amplitude + base.y)};
    }
};
