#pragma once

#include <string>
#include <vector>

namespace Common {

/// Decides what is loaded and released when the screen changes; `ResourceCache` does the work.
///
/// Shared and permanent resources come with the first loading and stay. A common atlas goes with every
/// screen whose name it contains. A screen's own group and the custom list last until the next switch.
class AutoResourceLoader {
public:
    static AutoResourceLoader* GetInstance();

    void SetCustomRes(std::vector<std::string> names) { m_Custom = std::move(names); }
    void SetPermanentRes(std::vector<std::string> names) { m_Permanent = std::move(names); }

    /// The steps of a switch, in order. `name` is the next screen's.
    void UnloadResource();
    void UnLoadCommonResource(const std::string& name);
    void LoadCommonResource(const std::string& name);
    void LoadResource(const std::string& name);

    /// How many numbered atlases of the name exist.
    static int GetResourceCount(const std::string& name);

private:
    AutoResourceLoader();

    void loadSharedResources(const std::string& owner);

    std::vector<std::string> m_Loaded;
    std::vector<std::string> m_LoadedCommon;
    std::vector<std::string> m_Common;
    std::vector<std::string> m_Custom;
    std::vector<std::string> m_AutoCommon;
    std::vector<std::string> m_Permanent;
    bool m_AutoCommonLoaded = false;
};

}  // namespace Common
