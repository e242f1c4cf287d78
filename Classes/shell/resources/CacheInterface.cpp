#include "shell/resources/CacheInterface.h"

#include "shell/resources/ResourceCache.h"
#include "shell/resources/ResourceNames.h"

namespace Common {

bool CacheInterface::request(const std::string& name, bool retain) {
    if (!ResourceCache::GetInstance()->beginLoad(name)) return false;
    startLoad(name, retain);
    return true;
}

std::vector<std::string> CacheInterface::AddGroup(const std::string& pattern, bool retain) {
    std::vector<std::string> requested;
    for (const std::string& member : resnames::existingMembers(pattern)) {
        if (request(member, retain)) requested.push_back(member);
    }
    return requested;
}

std::vector<std::string> CacheInterface::RemoveGroup(const std::string& pattern) {
    std::vector<std::string> removed;
    for (const std::string& member : resnames::existingMembers(pattern)) {
        if (unload(member)) removed.push_back(member);
    }
    return removed;
}

}  // namespace Common
