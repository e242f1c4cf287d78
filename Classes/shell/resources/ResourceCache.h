#pragma once

#include <map>
#include <string>

namespace Common {

enum class ResourceType { Unknown = -1, AtlasGroup = 0, Atlas = 1, TextureGroup = 2, Texture = 3 };
enum class FileType { Unknown = -1, Plist = 0, Webp = 1, OtherPicture = 2 };

struct CacheResourceInfo {
    std::string resName;
    ResourceType resType = ResourceType::Unknown;
    int tryCacheTime = 0;        ///< Requests since the first.
    std::string firstCacheNode;  ///< The owner that made the first.
};

/// The registry of the pictures and atlases that scene switches have requested, and the counters behind
/// the loading bar. A name is registered when its load is requested, whether or not that succeeds.
class ResourceCache {
public:
    static ResourceCache* GetInstance();

    static FileType GetFileType(const std::string& name);
    /// From the name, and from which files exist.
    static ResourceType GetResourceType(const std::string& name);
    static std::string GenPlistGroupPrefix(const std::string& name, int index);
    static std::string GenFileGroupPrefix(const std::string& name, const std::string& extension, int index);

    /// False for a name of no known type. `retain` keeps the textures for the life of the process.
    bool AddResource(const std::string& name, ResourceType type, const std::string& owner, bool retain);
    bool AddResource(const std::string& name, const std::string& owner, bool retain);
    void RemoveResource(const std::string& name, ResourceType type);
    void RemoveResource(const std::string& name);
    bool IsCached(const std::string& name) const { return m_Registry.contains(name); }
    const std::map<std::string, CacheResourceInfo>& getRegistry() const { return m_Registry; }
    void ClearData() { m_Registry.clear(); }

    /// The total is the callers' estimate of the loads of a switch.
    void SetLoadTotalCount(unsigned long count) { m_TotalCount = count; }
    unsigned long GetLoadTotalCount() const { return m_TotalCount; }
    unsigned long GetLoadedCount() const { return m_LoadedCount; }
    void ClearResCount() { m_LoadedCount = 0; }
    bool IsLoadingComplete() const { return m_LoadedCount == m_TotalCount; }
    /// Whether a load is still under way. Unlike the total, this cannot be miscounted.
    bool hasPendingLoads() const { return m_PendingLoads > 0; }

    /// For the caches. False when the name is registered already; it then counts as loaded at once.
    bool beginLoad(const std::string& name);
    void finishLoad();

private:
    std::map<std::string, CacheResourceInfo> m_Registry;
    unsigned long m_LoadedCount = 0;
    unsigned long m_TotalCount = 0;
    int m_PendingLoads = 0;
};

}  // namespace Common
