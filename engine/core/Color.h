/*
 * Colours as bytes or as floats, white and opaque unless set, with the arithmetic for tinting
 * them.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vorla {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// Multiplies two channels as fractions of 255.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    // Adding 127 rounds to the nearest value: 128 times 128 is 16384, and 16511 / 255 gives 64.
    // The product is an int, so it does not wrap at 255.
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

/// A colour, clamped to its range, under a tint.
constexpr Color4B tinted(Color4F color, Color4B tint) {
    const auto channel = [](float value, std::uint8_t full) {
        // The clamp keeps the result within a byte, and the added half rounds it: 0.5 under 255 is
        // 127.5, stored as 128.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * full + 0.5f);
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b),
            channel(color.a, tint.a)};
}

namespace color {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kGrey{166, 166, 166};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace color

}  // namespace vorla
