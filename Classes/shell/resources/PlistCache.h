#pragma once

#include "engine/render/Texture.h"
#include "shell/resources/CacheInterface.h"
#include "shell/resources/ResourceNames.h"

namespace Common {

/// Loads and unloads atlases: a ".plist" of frames and the ".webp" of the same name. An atlas with
/// "AutoCommon" in its name is never unloaded.
class PlistCache : public CacheInterface {
public:
    static PlistCache* GetInstance();

    static std::string GenPlistGroupPrefix(const std::string& name, int index) {
        return resnames::atlasMember(name, index);
    }
    static void PlistLoadingCallback(vorla::Texture* texture, const std::string& plist, bool retain);

protected:
    void startLoad(const std::string& plist, bool retain) override;
    bool unload(const std::string& plist) override;
};

}  // namespace Common
