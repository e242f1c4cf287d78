#pragma once

#include "engine/render/Texture.h"
#include "shell/resources/CacheInterface.h"

namespace Common {

/// Loads and unloads plain picture files.
class TextureCache : public CacheInterface {
public:
    static TextureCache* GetInstance();

    /// The texture is null when the load failed; that counts as done too.
    static void TextureLoadingCallback(vorla::Texture* texture, const std::string& name, bool retain);

protected:
    void startLoad(const std::string& name, bool retain) override;
    bool unload(const std::string& name) override;
};

}  // namespace Common
