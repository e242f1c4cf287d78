/*
 * Reads a font description line by line into a face, which GlyphText then lays out. The page line
 * must come before the characters, as it brings the picture whose height and density their numbers
 * need.
 */
#include "engine/ui/BitmapText.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/io/FileUtils.h"

namespace vorla::ui {

namespace {

// Reads a bare word or a quoted text with spaces. A missing key gives an empty text, which the
// callers' number parsing turns into 0.
std::string valueOf(const std::string& line, const std::string& key) {
    std::string value;
    if (const std::size_t at = line.find(" " + key + "="); at != std::string::npos)
        std::istringstream(line.substr(at + key.size() + 2)) >> std::quoted(value);
    return value;
}

}  // namespace

void BitmapText::setFontFile(const std::string& file) {
    Face face;
    float density = 1;
    std::istringstream lines(FileUtils::getInstance()->getStringFromFile(file));
    for (std::string line; std::getline(lines, line);) {
        const auto points = [&](const char* key) {
            return std::strtof(valueOf(line, key).c_str(), nullptr) / density;
        };
        if (line.starts_with("common ")) {
            face.lineHeight = points("lineHeight");
        } else if (line.starts_with("page ") && !face.picture) {
            face.picture =
                loadPicture(file.substr(0, file.rfind('/') + 1) + valueOf(line, "file"), PictureSource::File);
            if (const Texture* texture = face.picture->getTexture()) density = texture->getDensity();
            // The height was read before the density was known: 64 pixels at density 2 become 32
            // points.
            face.lineHeight /= density;
        } else if (line.starts_with("char ") && face.picture) {
            const Size size{points("width"), points("height")};
            const auto character =
                static_cast<char32_t>(std::strtoul(valueOf(line, "id").c_str(), nullptr, 10));
            // Both heights are flipped to count from the bottom. A line of 32 with a glyph 30 high
            // and a yoffset of 1 puts the glyph 32 - 1 - 30 = 1 above the line's bottom.
            face.glyphs[character] = {
                {{points("x"), face.picture->getSize().height - points("y") - size.height}, size},
                {points("xoffset"), face.lineHeight - points("yoffset") - size.height},
                points("xadvance")};
        }
    }
    setFace(std::move(face));
}

}  // namespace vorla::ui
