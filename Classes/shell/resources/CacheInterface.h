#pragma once

#include <string>
#include <vector>

namespace Common {

/// Loads and unloads one kind of resource for `ResourceCache`.
///
/// A name that is already registered is counted as loaded and not loaded again. `retain` keeps a
/// texture for the life of the process.
class CacheInterface {
public:
    virtual ~CacheInterface() = default;

    void AddSingle(const std::string& name, bool retain) { request(name, retain); }
    /// Gives the members whose load began now.
    std::vector<std::string> AddGroup(const std::string& pattern, bool retain);
    void RemoveSingle(const std::string& name) { unload(name); }
    /// Gives the members that were unloaded.
    std::vector<std::string> RemoveGroup(const std::string& pattern);

protected:
    /// Ends, at once or in a later frame, in exactly one call of `ResourceCache::finishLoad`.
    virtual void startLoad(const std::string& name, bool retain) = 0;
    /// False when the resource is one that stays.
    virtual bool unload(const std::string& name) = 0;

private:
    bool request(const std::string& name, bool retain);
};

}  // namespace Common
