#pragma once

#include "engine/ui/GlyphText.h"

namespace vorla::ui {

/// A label in a bitmap font: one picture, and a text file of "key=value" lines that describes it.
///
///     common lineHeight=32
///     page file="digits.png"
///     char id=48 x=0 y=0 width=20 height=30 xoffset=0 yoffset=1 xadvance=21
///
/// The numbers are pixels, counted from the top left. The picture lies beside the file.
class BitmapText : public GlyphText {
public:
    static BitmapText* create() { return vorla::create<BitmapText>(); }

    std::string getDescription() const override { return "BitmapText"; }

    void setFontFile(const std::string& file);
};

}  // namespace vorla::ui
