#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/Picture.h"

namespace bake {

/// The pixels that repeat a frame's edge on each side, so that filtering never reaches its neighbour.
inline constexpr int kFrameMargin = 2;

struct RenderedFrame {
    const Picture* picture = nullptr;
    fs::path file;
};

/// Renders and trims a frame into `file`, for writeAtlas.
void renderFrame(const Picture& picture, const fs::path& file);

/// Packs the frames into as few pages as hold them: <stem>0.webp with <stem>0.plist, and so on.
void writeAtlas(const std::vector<RenderedFrame>& frames, const fs::path& stem);

}  // namespace bake
