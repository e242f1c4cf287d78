/*
 * Stores rendered frames without their clear borders and later packs them into atlas pages, each
 * an image with a property list. `renderFrame` writes the intermediate file that `load` reads
 * back, so the two must agree on its layout. `writeAtlas` fills page after page until no frame is
 * waiting.
 */
#include "tools/bake/art/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/bake/Plist.h"
#include "tools/bake/art/Render.h"

namespace bake {
namespace {

constexpr float kAtlasQuality = 92;
constexpr int kWidthStep = 64;

/// What is left of a frame without its clear borders. Its file holds `bounds`, then the pixels.
struct TrimmedFrame {
    const Picture* picture = nullptr;
    PixelRect bounds;
    Image image;
};

TrimmedFrame load(const RenderedFrame& frame) {
    const std::string bytes = readFile(frame.file);
    PixelRect bounds;
    if (bytes.size() >= sizeof bounds) std::memcpy(&bounds, bytes.data(), sizeof bounds);
    Image image{bounds.width, bounds.height};
    const size_t size = image.pixels.size() * sizeof(Pixel);
    // The header tells how many pixel bytes must follow. A file too short for even the header
    // fails here too, before anything is copied.
    if (bytes.size() != sizeof bounds + size) {
        throw std::runtime_error(frame.file.parent_path().string() + " is damaged: delete it");
    }
    std::memcpy(image.pixels.data(), bytes.data() + sizeof bounds, size);
    return {frame.picture, bounds, std::move(image)};
}

bool packInto(int width, int height, std::vector<stbrp_rect>& places) {
    stbrp_context packer;
    // With as many nodes as the page is wide, stb_rect_pack can place rectangles at full precision
    // instead of rounding their widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    return stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())) != 0;
}

/// Packs into about the smallest square that holds everything, or else as much as fits the largest page.
void packPage(std::vector<stbrp_rect>& places) {
    double area = 0;
    for (const stbrp_rect& place : places) area += place.w * place.h;
    // Starts at the side of a square of equal area, the least that could hold everything, and
    // grows in steps: an area of 10000 tries 100, 164, 228 and so on.
    for (int side = static_cast<int>(std::sqrt(area)); side < kMaxTextureSide; side += kWidthStep) {
        if (packInto(side, side, places)) return;
    }
    // The result is not needed, since each rectangle's `was_packed` tells whether it found a
    // place.
    packInto(kMaxTextureSide, kMaxTextureSide, places);
}

void describe(const TrimmedFrame& frame, double x, double y, Plist::Dictionary entry) {
    const auto [left, top, width, height] = frame.bounds;
    entry.addNumbers("rect", {x, y, static_cast<double>(width), static_cast<double>(height)});
    // Together with the full size below, the trimmed offset lets a reader put the frame back where
    // it stood in the whole picture.
    entry.addNumbers("trim", {static_cast<double>(left), static_cast<double>(top)});
    entry.addNumbers("size", {frame.picture->pixelWidth(), frame.picture->pixelHeight()});
}

void writePage(const std::vector<TrimmedFrame>& frames, const std::vector<stbrp_rect>& places,
               const std::string& stem) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : places) {
        // The page is cut to the space in use: a place at 64 that is 20 wide needs a width of 84.
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }

    Image page{width, height};
    Plist plist;
    Plist::Dictionary entries = plist.root().addDictionary("frames");
    for (const stbrp_rect& place : places) {
        // The id is an index into all frames of the atlas, so it stays valid on later pages, when
        // `places` holds only some of them.
        const TrimmedFrame& frame = frames[static_cast<size_t>(place.id)];
        // The place includes the margin, but the listed position is that of the picture itself.
        const int x = place.x + kFrameMargin;
        const int y = place.y + kFrameMargin;
        page.paste(frame.image, {0, 0, frame.image.width, frame.image.height}, x, y, kFrameMargin);
        describe(frame, x, y, entries.addDictionary(frame.picture->name));
    }
    writeWebp(page, kAtlasQuality, stem + ".webp");
    writeFile(stem + ".plist", plist.text());
}

}  // namespace

void renderFrame(const Picture& picture, const fs::path& file) {
    const Image whole = render(picture);
    const PixelRect bounds = whole.visibleBounds();
    Image trimmed{bounds.width, bounds.height};
    trimmed.paste(whole, bounds, 0, 0);

    // The bytes are the in-memory form of PixelRect and Pixel, so a change to either type changes
    // this format.
    std::string bytes(reinterpret_cast<const char*>(&bounds), sizeof bounds);
    bytes.append(reinterpret_cast<const char*>(trimmed.pixels.data()), trimmed.pixels.size() * sizeof(Pixel));
    writeFile(file, bytes);
}

void writeAtlas(const std::vector<RenderedFrame>& rendered, const fs::path& stem) {
    std::vector<TrimmedFrame> frames;
    std::vector<stbrp_rect> waiting;
    for (const RenderedFrame& frame : rendered) {
        const PixelRect bounds = frames.emplace_back(load(frame)).bounds;
        // The margin is added on both sides, so neighbouring frames never touch.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = bounds.width + 2 * kFrameMargin,
                           .h = bounds.height + 2 * kFrameMargin});
    }

    // Each pass must place at least one frame or the loop would not end; the size limit in
    // `checkSize` lets any frame fit an empty page of the largest size.
    for (int page = 0; !waiting.empty(); ++page) {
        packPage(waiting);
        // Moves the frames that are still waiting to the front and returns the packed ones behind
        // them, which are written as this page and then erased.
        const auto packed =
            std::ranges::stable_partition(waiting, std::logical_not(), &stbrp_rect::was_packed);
        writePage(frames, {packed.begin(), packed.end()}, stem.string() + std::to_string(page));
        waiting.erase(packed.begin(), packed.end());
    }
}

}  // namespace bake
