#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace vorla {

/// What a particle file says. Points, seconds and degrees; docs/content.md explains each key.
struct ParticleRecipe {
    /// A value drawn evenly from mean - spread to mean + spread.
    struct Range {
        float mean = 0;
        float spread = 0;
    };

    /// Nothing if the text is no particle file.
    static std::optional<ParticleRecipe> parse(std::string_view plist);

    std::string texture;
    Blend blend = Blend::Normal;
    int count = 0;
    int burst = 0;
    float duration = -1;
    float rate = 0;
    float warmUp = 0;
    float drag = 0;
    float fadeIn = 0;
    bool alignToMotion = false;
    Vec2 area, offset, gravity;
    Range life, ring, angle, speed, radial, tangential, startSize, rotation, spin;
    std::optional<Range> endSize;
    Color4F startColor, endColor, colorSpread{0, 0, 0, 0};
};

}  // namespace vorla
