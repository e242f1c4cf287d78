/*
 * Rasterises text with FreeType into an image. Faces are opened once per file name and then
 * shared, and `render` sets the size on the face itself, so two renders of one font must not
 * overlap. Each line is walked twice by the same function: first to measure, because the image's
 * size must be known before its pixels exist, then to stamp the glyphs.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/CHandle.h"
#include "engine/core/Console.h"
#include "engine/core/Utf8.h"
#include "engine/io/FileUtils.h"

namespace vorla {

struct Font::Face {
    CHandle<FT_FaceRec_, FT_Done_Face> handle;
};

namespace {

/// FreeType measures in sixty-fourths of a pixel.
int wholePixels(FT_Pos length) {
    // Rounds lengths up: 64 gives 1 and 65 gives 2.
    return static_cast<int>((length + 63) / 64);
}

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

std::vector<std::u32string> splitLines(std::string_view text) {
    // Starting with one line means that empty text still yields a width to take the maximum of.
    std::vector<std::u32string> lines(1);
    for (const char32_t code : decodeUtf8(text)) {
        if (code == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += code;
        }
    }
    return lines;
}

/// Calls `use(glyph, x)` for each glyph of the line, and gives the line's width.
template <class Use>
int walkLine(FT_Face face, const std::u32string& line, Use use) {
    int pen = 0;
    for (const char32_t code : line) {
        // The face has a single glyph slot, which the next load overwrites, so `use` must finish
        // with the glyph before it returns. A character that fails to load takes no room.
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
        use(*face->glyph, pen);
        pen += wholePixels(face->glyph->advance.x);
    }
    return pen;
}

// The loops cover only the part of the glyph that lies inside the image, so `left` and `top` may
// be negative.
void stamp(Image& image, const FT_Bitmap& glyph, int left, int top) {
    for (int y = std::max(top, 0); y < std::min<int>(top + glyph.rows, image.height); ++y) {
        for (int x = std::max(left, 0); x < std::min<int>(left + glyph.width, image.width); ++x) {
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // One coverage value in all four channels is premultiplied white: 128 gives
            // half-transparent white. Taking the maximum keeps a glyph's empty corner from erasing
            // a neighbour it overlaps.
            std::fill_n(pixel, 4, std::max(*pixel, glyph.buffer[(y - top) * glyph.pitch + x - left]));
        }
    }
}

}  // namespace

Font::Font() : m_Face(std::make_unique<Face>()) {}

Font::~Font() = default;

Font* Font::load(const std::string& file) {
    static auto* fonts = new std::map<std::string, Font*>;
    if (const auto loaded = fonts->find(file); loaded != fonts->end()) return loaded->second;

    FT_Face face = nullptr;
    // A failure is not stored, so the next call for the same file tries again.
    if (FT_New_Face(library(), FileUtils::getInstance()->fullPathForFilename(file).c_str(), 0, &face) != 0) {
        console::reportMissing("font", file);
        return nullptr;
    }
    Font* font = (*fonts)[file] = new Font;
    font->m_Face->handle.reset(face);
    return font;
}

Image Font::render(std::string_view text, float pixelSize, float alignment) const {
    constexpr float kLargestSize = 512;
    const FT_Face face = m_Face->handle.get();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(std::clamp(pixelSize, 1.0f, kLargestSize))));
    const int ascent = wholePixels(face->size->metrics.ascender);
    // The descender is negative below the baseline. With 1000 and -250 sixty-fourths, the ascent
    // is 16 and the line height 20.
    const int lineHeight = ascent + wholePixels(-face->size->metrics.descender);

    const std::vector<std::u32string> lines = splitLines(text);
    std::vector<int> widths;
    for (const std::u32string& line : lines) widths.push_back(walkLine(face, line, [](const auto&, int) {}));

    // Empty text still gives an image one pixel wide, and what passes the largest side is cut off
    // by `stamp`.
    Image image{std::clamp(std::ranges::max(widths), 1, Image::kMaxSide),
                std::clamp(lineHeight * static_cast<int>(lines.size()), 1, Image::kMaxSide)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int row = 0; row < std::ssize(lines); ++row) {
        // A line of 60 pixels in an image of 100 starts at 20 when `alignment` is 0.5.
        const int indent = static_cast<int>(static_cast<float>(image.width - widths[row]) * alignment);
        walkLine(face, lines[row], [&](const FT_GlyphSlotRec& glyph, int x) {
            stamp(image, glyph.bitmap, indent + x + glyph.bitmap_left,
                  row * lineHeight + ascent - glyph.bitmap_top);
        });
    }
    return image;
}

}  // namespace vorla
