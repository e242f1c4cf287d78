/*
 * Cuts a picture into equal cells and gives them consecutive code points, starting from the first
 * character of `first`.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/core/Utf8.h"

namespace vorla::ui {

void TextAtlas::setCharacterMap(const std::string& file, Size cell, const std::string& first) {
    Face face{loadPicture(file, PictureSource::File), {}, cell.height};
    // A cell without width or height would keep the loops below from ending.
    if (cell.width >= 1 && cell.height >= 1 && !first.empty()) {
        const Size size = face.picture->getSize();
        char32_t character = decodeUtf8(first).front();
        // The top row has the largest y. A 40 by 20 picture with cells of 10 and "0" first gives 0
        // to 3 at y = 10, then 4 to 7 at y = 0.
        for (float y = size.height - cell.height; y >= 0; y -= cell.height) {
            for (float x = 0; x + cell.width <= size.width; x += cell.width)
                face.glyphs[character++] = {{{x, y}, cell}, {}, cell.width};
        }
    }
    setFace(std::move(face));
}

}  // namespace vorla::ui
