#include "shell/resources/ResourceCache.h"

#include "common/CommonHelper.h"
#include "common/Logger.h"
#include "engine/io/FileUtils.h"
#include "shell/resources/PlistCache.h"
#include "shell/resources/ResourceNames.h"
#include "shell/resources/TextureCache.h"

namespace Common {

namespace {

bool isGroup(ResourceType type) {
    return type == ResourceType::AtlasGroup || type == ResourceType::TextureGroup;
}

/// Null, with a warning, for an unknown type.
CacheInterface* cacheFor(ResourceType type, const std::string& name) {
    if (type == ResourceType::AtlasGroup || type == ResourceType::Atlas) return PlistCache::GetInstance();
    if (type == ResourceType::TextureGroup || type == ResourceType::Texture)
        return TextureCache::GetInstance();
    Logger::log_warn("no res type fit to %d,resName = %s", static_cast<int>(type), name.c_str());
    return nullptr;
}

}  // namespace

ResourceCache* ResourceCache::GetInstance() {
    static auto* instance = new ResourceCache;
    return instance;
}

FileType ResourceCache::GetFileType(const std::string& name) {
    const std::string upper = CommonHelper::String2Upper(name);
    if (upper.ends_with(".PLIST")) return FileType::Plist;
    if (upper.ends_with(".WEBP")) return FileType::Webp;
    if (upper.ends_with(".PNG") || upper.ends_with(".PVR")) return FileType::OtherPicture;
    return FileType::Unknown;
}

ResourceType ResourceCache::GetResourceType(const std::string& name) {
    const auto* files = vorla::FileUtils::getInstance();
    const bool exists = files->isFileExist(name);
    if (!exists && !resnames::isPattern(name)) {
        return files->isFileExist(GenPlistGroupPrefix(name, 0)) ? ResourceType::AtlasGroup
                                                                : ResourceType::Unknown;
    }
    const FileType file = GetFileType(name);
    if (file == FileType::Unknown) return ResourceType::Unknown;
    if (file == FileType::Plist) return exists ? ResourceType::Atlas : ResourceType::AtlasGroup;
    return exists ? ResourceType::Texture : ResourceType::TextureGroup;
}

std::string ResourceCache::GenPlistGroupPrefix(const std::string& name, int index) {
    return resnames::atlasMember(name, index);
}

std::string ResourceCache::GenFileGroupPrefix(const std::string& name, const std::string& extension,
                                              int index) {
    return resnames::stemOf(name) + std::to_string(index) + "." + extension;
}

bool ResourceCache::AddResource(const std::string& name, ResourceType type, const std::string& owner,
                                bool retain) {
    CacheInterface* cache = cacheFor(type, name);
    if (!cache) return false;
    std::vector<std::string> names;
    if (isGroup(type)) {
        names = cache->AddGroup(name, retain);
    } else {
        cache->AddSingle(name, retain);
    }
    if (names.empty()) names.push_back(name);
    for (const std::string& added : names)
        m_Registry.emplace(added, CacheResourceInfo{added, type, 0, owner});
    return true;
}

bool ResourceCache::AddResource(const std::string& name, const std::string& owner, bool retain) {
    return !name.empty() && AddResource(name, GetResourceType(name), owner, retain);
}

void ResourceCache::RemoveResource(const std::string& name, ResourceType type) {
    CacheInterface* cache = cacheFor(type, name);
    if (!cache) return;
    std::vector<std::string> names;
    if (isGroup(type)) {
        names = cache->RemoveGroup(name);
    } else {
        cache->RemoveSingle(name);
    }
    if (names.empty()) names.push_back(name);
    for (const std::string& removed : names) m_Registry.erase(removed);
}

void ResourceCache::RemoveResource(const std::string& name) {
    if (!name.empty()) RemoveResource(name, GetResourceType(name));
}

bool ResourceCache::beginLoad(const std::string& name) {
    if (const auto entry = m_Registry.find(name); entry != m_Registry.end()) {
        ++entry->second.tryCacheTime;
        ++m_LoadedCount;
        return false;
    }
    ++m_PendingLoads;
    return true;
}

void ResourceCache::finishLoad() {
    --m_PendingLoads;
    ++m_LoadedCount;
}

}  // namespace Common
