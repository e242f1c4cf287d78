#pragma once

#include "engine/ui/GlyphText.h"

namespace vorla::ui {

/// A label whose characters are the equal cells of a picture, in reading order.
class TextAtlas : public GlyphText {
public:
    static TextAtlas* create() { return vorla::create<TextAtlas>(); }

    std::string getDescription() const override { return "TextAtlas"; }

    /// The cell is in points; `first` holds the character of the first one.
    void setCharacterMap(const std::string& file, Size cell, const std::string& first);
};

}  // namespace vorla::ui
