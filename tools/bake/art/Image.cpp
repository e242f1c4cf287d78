/*
 * Finds the visible part of an image, copies rectangles between images and fills hidden pixels
 * with nearby colour. The fill is recursive: each call halves the image, lets the half fill itself
 * first and then takes colours back from it, so each size leans on a coarser one that is already
 * done. Alpha stays as it was throughout the fill.
 */
#include "tools/bake/art/Image.h"

#include <algorithm>

namespace bake {
namespace {

/// Below this alpha a rendered colour is mostly rounding noise.
constexpr int kTrustedAlpha = 12;

/// The mean colour of each block of 2 x 2, weighted by alpha. Alphas add up, so no speck is lost.
Image halved(const Image& image) {
    // Rounding up keeps an odd last column: 5 wide becomes 3. A side of 1 stays 1, so repeated
    // halving ends at a single pixel.
    Image half{(image.width + 1) / 2, (image.height + 1) / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::array<int, 3> sum{};
            int weight = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& pixel = image.at(std::min(2 * x + corner % 2, image.width - 1),
                                              std::min(2 * y + corner / 2, image.height - 1));
                for (size_t channel = 0; channel < kAlpha; ++channel)
                    sum[channel] += pixel[channel] * pixel[kAlpha];
                weight += pixel[kAlpha];
            }
            if (weight == 0) continue;
            Pixel& mean = half.at(x, y);
            for (size_t channel = 0; channel < kAlpha; ++channel) {
                mean[channel] = static_cast<std::uint8_t>((sum[channel] + weight / 2) / weight);
            }
            // Four pixels of alpha 3 add up to 12, which is trusted; four opaque ones reach 1020
            // and are capped.
            mean[kAlpha] = static_cast<std::uint8_t>(std::min(weight, 255));
        }
    }
    return half;
}

bool isTrusted(const Pixel& pixel) {
    return pixel[kAlpha] >= kTrustedAlpha;
}

}  // namespace

PixelRect Image::visibleBounds() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[kAlpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};

    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the 2 turns the last index into an end, the other adds the rim: columns 3 to 5 of 10
    // give left 2 and width 5.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

void Image::paste(const Image& source, const PixelRect& area, int x, int y, int margin) {
    for (int row = -margin; row < area.height + margin; ++row) {
        for (int column = -margin; column < area.width + margin; ++column) {
            // Nothing checks bounds here, so the target needs room for the margin on all sides.
            at(x + column, y + row) = source.at(area.x + std::clamp(column, 0, area.width - 1),
                                                area.y + std::clamp(row, 0, area.height - 1));
        }
    }
}

void Image::bleedColours() {
    if (pixels.size() == 1 || std::ranges::all_of(pixels, isTrusted)) return;
    Image surroundings = halved(*this);
    surroundings.bleedColours();

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isTrusted(at(x, y)))
                std::copy_n(surroundings.at(x / 2, y / 2).begin(), kAlpha, at(x, y).begin());
        }
    }
}

}  // namespace bake
