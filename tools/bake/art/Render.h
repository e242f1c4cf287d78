#pragma once

#include "tools/bake/art/Image.h"
#include "tools/bake/art/Picture.h"

namespace bake {

/// The picture's pixels, with its colours bled.
Image render(const Picture& picture);

void renderToPng(const Picture& picture, const fs::path& file);

/// Lossless when the image is small; otherwise lossy, at `quality` from 0 to 100. Alpha is always exact.
void writeWebp(const Image& image, float quality, const fs::path& file);

}  // namespace bake
