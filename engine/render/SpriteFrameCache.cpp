/*
 * Reads atlas lists into sprite frames and finds the frames again by name. Two maps work together:
 * m_Atlases owns the frames through handles, grouped by list, while m_Frames holds plain pointers
 * to them for lookup. A name must therefore leave m_Frames before its atlas lets go of the frame.
 * Loading a list again replaces its frames.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace vorla {
namespace {

/// It has a size, because layouts divide by the sizes of pictures.
SpriteFrame* invisibleFrame() {
    static auto* frame = new SpriteFrame(nullptr, {}, {}, {64, 64});
    return frame;
}

/// An entry gives, in pixels, the frame's "rect" in the texture, the "trim" taken from its left and top,
/// and its untrimmed "size".
SpriteFrame* readFrame(pugi::xml_node entry, Texture* texture, float density) {
    const std::vector<float> rect = plist::numbers(plist::find(entry, "rect"));
    const std::vector<float> trim = plist::numbers(plist::find(entry, "trim"));
    const std::vector<float> size = plist::numbers(plist::find(entry, "size"));
    // An entry with a missing or malformed field gives null, which addSpriteFrames skips, so the
    // other entries still load.
    if (rect.size() != 4 || trim.size() != 2 || size.size() != 2 || size[0] < 1 || size[1] < 1)
        return nullptr;

    const Rect pixels{rect[0], rect[1], rect[2], rect[3]};
    // The list measures down from the top, the ink rectangle up from the bottom. With a height of
    // 100, a top trim of 10 and a kept part 60 high, the ink starts at 100 - 10 - 60 = 30 pixels,
    // or 15 points at a density of 2.
    const Vec2 inkCorner{trim[0], size[1] - trim[1] - pixels.size.height};
    return make<SpriteFrame>(texture, pixels, Rect{inkCorner / density, pixels.size / density},
                             Size{size[0], size[1]} / density);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    const auto loaded = m_Atlases.find(plist);
    // A null texture does not take this shortcut, so such a list is read again on each call.
    if (texture && loaded != m_Atlases.end() && loaded->second.texture == texture) return;
    if (!addSpriteFrames(plist, FileUtils::getInstance()->getStringFromFile(plist), texture)) {
        console::reportMissing("atlas", plist);
    }
}

bool SpriteFrameCache::addSpriteFrames(const std::string& plist, std::string_view text, Texture* texture) {
    pugi::xml_document document;
    const pugi::xml_node frames = plist::find(plist::parse(document, text), "frames");
    if (!frames) return false;

    // Follows the parsing, so that text which is no frame list leaves the frames loaded earlier in
    // place.
    removeSpriteFramesFromFile(plist);
    Atlas& atlas = m_Atlases[plist];
    atlas.texture = texture;
    // Without a texture the density comes from the picture named like the list: "ui/a.plist" asks
    // for "ui/a.webp".
    const float density =
        texture ? texture->getDensity() : pixelDensityOf(plist.substr(0, plist.rfind('.')) + ".webp");
    for (const pugi::xml_node key : frames.children("key")) {
        if (SpriteFrame* frame = readFrame(key.next_sibling(), texture, density)) {
            atlas.frames.emplace_back(key.child_value(), frame);
            // A name that another atlas also uses leads to the frame added last.
            m_Frames[key.child_value()] = frame;
        }
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // The extracted node keeps the frames alive until the function returns, after their pointers
    // have left m_Frames.
    const auto atlas = m_Atlases.extract(plist);
    if (!atlas) return;
    for (const auto& [name, frame] : atlas.mapped().frames) {
        // Another atlas may have taken over the name since, and its entry has to stay.
        if (findSpriteFrame(name) == frame) m_Frames.erase(name);
    }
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto entry = m_Frames.find(name);
    return entry == m_Frames.end() ? nullptr : entry->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    if (SpriteFrame* frame = findSpriteFrame(name)) return frame;
    console::reportMissing("frame", name);
    return invisibleFrame();
}

SpriteFrame* loadPicture(const std::string& name, PictureSource source) {
    if (source == PictureSource::Frame) return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    Texture* texture = TextureCache::getInstance()->addImage(name);
    return texture ? make<SpriteFrame>(texture) : invisibleFrame();
}

}  // namespace vorla
