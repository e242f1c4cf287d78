#include "shell/resources/TextureCache.h"

#include "common/Logger.h"
#include "engine/render/TextureCache.h"
#include "shell/resources/ResourceCache.h"

namespace Common {

TextureCache* TextureCache::GetInstance() {
    static auto* instance = new TextureCache;
    return instance;
}

void TextureCache::startLoad(const std::string& name, bool retain) {
    vorla::TextureCache::getInstance()->addImageAsync(
        name, [name, retain](vorla::Texture* texture) { TextureLoadingCallback(texture, name, retain); });
}

void TextureCache::TextureLoadingCallback(vorla::Texture* texture, const std::string& name, bool retain) {
    ResourceCache::GetInstance()->finishLoad();
    if (!texture) Logger::log_warn("loaded res failed:%s", name.c_str());
    if (texture && retain) texture->retain();
}

bool TextureCache::unload(const std::string& name) {
    vorla::TextureCache::getInstance()->removeTexture(name);
    return true;
}

}  // namespace Common
