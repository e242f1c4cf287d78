#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorla {

/// A picture in memory: RGBA with premultiplied alpha, top row first. Any thread may make one.
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    /// Empty when only the size is known.
    std::vector<std::uint8_t> pixels;

    /// Decodes a WebP file's content; nothing if it is damaged.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads only the size, from the start of a WebP file.
    static std::optional<Image> measure(std::string_view bytes);
};

}  // namespace vorla
