#pragma once

#include "shell/resources/ResourceCache.h"

namespace Common {

/// Reports what `ResourceCache` and the engine hold, for debugging.
class CacheStatistics {
public:
    static CacheStatistics* GetInstance();

    void LogCachedResource() const;
    void LogResTryLoadTimes(const CacheResourceInfo& info) const;
    bool IsResCached(const std::string& name) const { return ResourceCache::GetInstance()->IsCached(name); }
    /// 0 for a name that is not registered.
    int GetResTryLoadTimes(const std::string& name) const;
};

}  // namespace Common
