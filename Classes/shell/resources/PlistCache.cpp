#include "shell/resources/PlistCache.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "shell/resources/TextureCache.h"

namespace Common {

namespace {

std::string textureOf(const std::string& plist) {
    return resnames::stemOf(plist) + ".webp";
}

}  // namespace

PlistCache* PlistCache::GetInstance() {
    static auto* instance = new PlistCache;
    return instance;
}

void PlistCache::startLoad(const std::string& plist, bool retain) {
    vorla::TextureCache::getInstance()->addImageAsync(
        textureOf(plist),
        [plist, retain](vorla::Texture* texture) { PlistLoadingCallback(texture, plist, retain); });
}

void PlistCache::PlistLoadingCallback(vorla::Texture* texture, const std::string& plist, bool retain) {
    vorla::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
    TextureCache::TextureLoadingCallback(texture, plist, retain);
}

bool PlistCache::unload(const std::string& plist) {
    if (plist.find("AutoCommon") != plist.npos) return false;
    vorla::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    vorla::TextureCache::getInstance()->removeTexture(textureOf(plist));
    return true;
}

}  // namespace Common
