#include "shell/resources/CacheStatistics.h"

#include "common/Logger.h"
#include "engine/render/TextureCache.h"

namespace Common {

CacheStatistics* CacheStatistics::GetInstance() {
    static auto* instance = new CacheStatistics;
    return instance;
}

void CacheStatistics::LogCachedResource() const {
    Logger::log_info("--------Begin-LogCachedResource-Begin--------");
    Logger::log_info("-------Begin-Vorla2dx CacheInfo-Begin------");
    Logger::log_info("%s", vorla::TextureCache::getInstance()->describe().c_str());
    Logger::log_info("-------End-Vorla2dx CacheInfo-End-------");
    for (const auto& [name, info] : ResourceCache::GetInstance()->getRegistry()) LogResTryLoadTimes(info);
    Logger::log_info("--------End-LogCachedResource-End--------");
}

void CacheStatistics::LogResTryLoadTimes(const CacheResourceInfo& info) const {
    Logger::log_info("resName = %s, tryCacheTime = %d , firstCacheNode = %s", info.resName.c_str(),
                     info.tryCacheTime, info.firstCacheNode.c_str());
}

int CacheStatistics::GetResTryLoadTimes(const std::string& name) const {
    return IsResCached(name) ? ResourceCache::GetInstance()->getRegistry().at(name).tryCacheTime : 0;
}

}  // namespace Common
