#pragma once

#include <string>

#include "tools/bake/Files.h"
#include "tools/bake/SourceError.h"

namespace bake {

/// The longest side of a texture, in pixels.
inline constexpr int kMaxTextureSide = 4096;

/// One picture that an art script has drawn, not rendered yet.
struct Picture {
    std::string atlas;  ///< Empty for a file of its own.
    std::string name;   ///< The frame's name, or the file's path in the package.
    double width = 0;   ///< In points.
    double height = 0;
    double density = 0;
    std::string digest;  ///< Of the SVG and the density: all that decides the pixels.
    fs::path svgFile;    ///< Compressed.
    fs::path script;     ///< With `line`, where the picture was made.
    int line = 0;

    double pixelWidth() const { return width * density; }
    double pixelHeight() const { return height * density; }

    [[noreturn]] void fail(const std::string& message) const {
        throw SourceError(script, line, name + ": " + message);
    }
};

}  // namespace bake
