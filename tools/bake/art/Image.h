#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

/// Red, green, blue and alpha. The colour is straight: not multiplied by the alpha.
using Pixel = std::array<std::uint8_t, 4>;
inline constexpr std::size_t kAlpha = 3;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in rows from the top left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width * height));

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// What can be seen, with a rim of one clear pixel where there is room, so that edges stay soft.
    PixelRect visibleBounds() const;

    /// Copies `area` of `source` to (x, y), and repeats its edge pixels `margin` times all round.
    void paste(const Image& source, const PixelRect& area, int x, int y, int margin = 0);

    /// Gives clear and nearly clear pixels the colour of their surroundings. Filtering and lossy
    /// compression both mix that hidden colour into the edges, where black would show as a fringe.
    void bleedColours();
};

}  // namespace bake
