#include "shell/resources/AutoResourceLoader.h"

#include <algorithm>

#include "common/Json.h"
#include "common/Logger.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "shell/resources/ResourceCache.h"
#include "shell/resources/ResourceNames.h"

namespace Common {

namespace {

constexpr char kSharedGroup[] = "AutoCommon.plist";
constexpr char kLoadFailed[] = "loaded res failed:%s";

/// The strings of a file's top-level array, or of the array that is its `member`.
std::vector<std::string> readNames(const char* file, const char* member = nullptr) {
    rapidjson::Document document;
    if (!json::parse(document, vorla::FileUtils::getInstance()->getStringFromFile(file))) {
        Logger::log_error("get json data err! error code = %d", 1);
        vorla::console::reportMissing("resource list", file);
    }
    const rapidjson::Value* list = member ? &json::member(document, member) : &document;
    std::vector<std::string> names;
    if (!list->IsArray()) return names;
    for (const auto& name : list->GetArray()) {
        if (name.IsString()) names.push_back(json::text(name));
    }
    return names;
}

bool belongsTo(const std::string& commonEntry, const std::string& screen) {
    return commonEntry.find(screen) != commonEntry.npos;
}

/// Requests a resource, and adds its files to the expected total.
bool request(const std::string& name, int files, const std::string& owner, bool retain = false) {
    ResourceCache* cache = ResourceCache::GetInstance();
    cache->SetLoadTotalCount(cache->GetLoadTotalCount() + files);
    return cache->AddResource(name, owner, retain);
}

/// A list's entry is an atlas group or a single file.
int filesOf(const std::string& entry) {
    return std::max(1, AutoResourceLoader::GetResourceCount(entry));
}

void requestAll(const std::vector<std::string>& entries, const std::string& owner, bool retain) {
    for (const std::string& entry : entries) {
        if (!request(entry, filesOf(entry), owner, retain)) Logger::log_warn(kLoadFailed, entry.c_str());
    }
}

}  // namespace

AutoResourceLoader* AutoResourceLoader::GetInstance() {
    static auto* instance = new AutoResourceLoader;
    return instance;
}

AutoResourceLoader::AutoResourceLoader()
    : m_Common(readNames("json/common.json")), m_AutoCommon(readNames("json/sceneTo%.json", "AutoCommon")) {}

int AutoResourceLoader::GetResourceCount(const std::string& name) {
    return static_cast<int>(resnames::existingMembers(name).size());
}

void AutoResourceLoader::UnloadResource() {
    ResourceCache* cache = ResourceCache::GetInstance();
    for (const std::string& name : m_Loaded) cache->RemoveResource(name);
    cache->SetLoadTotalCount(0);
    m_Loaded.clear();
}

void AutoResourceLoader::UnLoadCommonResource(const std::string& name) {
    for (const std::string& entry : m_LoadedCommon) {
        if (!belongsTo(entry, name)) ResourceCache::GetInstance()->RemoveResource(entry + ".plist");
    }
    std::erase_if(m_LoadedCommon, [&](const std::string& entry) { return !belongsTo(entry, name); });
}

void AutoResourceLoader::LoadCommonResource(const std::string& name) {
    for (const std::string& entry : m_Common) {
        if (!belongsTo(entry, name) || std::ranges::count(m_LoadedCommon, entry) > 0) continue;
        const std::string atlas = entry + ".plist";
        if (request(atlas, filesOf(atlas), name)) m_LoadedCommon.push_back(entry);
    }
}

void AutoResourceLoader::LoadResource(const std::string& name) {
    // The transfer scene has counted the screen's own group already.
    const std::string ownGroup = name + ".plist";
    if (request(ownGroup, 0, name)) {
        m_Loaded.push_back(ownGroup);
    } else {
        Logger::log_warn(kLoadFailed, ownGroup.c_str());
    }

    if (!m_AutoCommonLoaded) loadSharedResources(name);

    for (const std::string& entry : m_Custom) {
        if (request(entry, filesOf(entry), name)) {
            m_Loaded.push_back(entry);
        } else {
            Logger::log_info(kLoadFailed, entry.c_str());
        }
    }
}

void AutoResourceLoader::loadSharedResources(const std::string& owner) {
    m_AutoCommonLoaded = request(kSharedGroup, GetResourceCount(kSharedGroup), owner);
    if (!m_AutoCommonLoaded) Logger::log_warn(kLoadFailed, kSharedGroup);
    requestAll(m_AutoCommon, owner, false);
    requestAll(m_Permanent, owner, true);
}

}  // namespace Common
