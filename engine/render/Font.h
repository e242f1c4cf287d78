#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace vorla {

/// A TrueType or OpenType font that turns text into pictures. Main thread only.
class Font {
public:
    /// Fonts are loaded once and kept. Null, and reported, if the file is missing or damaged.
    static Font* load(const std::string& file);

    /// White UTF-8 text on a clear ground. Shorter lines lie at `alignment`: 0 is left and 1 is right.
    Image render(std::string_view text, float pixelSize, float alignment) const;

private:
    struct Face;

    Font();
    ~Font();

    std::unique_ptr<Face> m_Face;
};

}  // namespace vorla
