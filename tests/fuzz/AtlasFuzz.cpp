// An atlas's list of frames.

#include "FuzzInput.h"
#include "engine/render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorla::SpriteFrameCache& frames = *vorla::SpriteFrameCache::getInstance();
    if (frames.addSpriteFrames("fuzz.plist", fuzz::text(data, size), nullptr)) {
        frames.findSpriteFrame("ball.png");
        // The cache is shared by the whole process, so the frames are removed before the next
        // input can meet them.
        frames.removeSpriteFramesFromFile("fuzz.plist");
    }
    return 0;
}
