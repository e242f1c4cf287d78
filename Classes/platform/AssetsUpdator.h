#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Common {

class Manifest;

/// Keeps the writable copies of the manifest and the level database in step with the package.
/// It is never part of a scene.
class AssetsUpdator : public vorla::Node {
public:
    static AssetsUpdator* create();

    AssetsUpdator();
    ~AssetsUpdator() override;

    /// Reads both manifests, and replaces the writable copies when the package is newer.
    void loadLocal();
    /// The writable manifest and the packaged one, from their texts.
    void loadLocalManifest(const std::string& json);
    void loadOldManifest(const std::string& json);
    /// Null before the first load.
    const Manifest* getLocalManifest() const { return m_LocalManifest.get(); }

    /// Where the update server is asked for newer data.
    static std::string genURL(const std::string& packageName, const std::string& channel,
                              const std::string& appVersion, int dataVersion);
    const std::string& getRequestUrl() const { return m_RequestUrl; }

private:
    void readLocalManifest();

    std::unique_ptr<Manifest> m_PackagedManifest;
    std::unique_ptr<Manifest> m_LocalManifest;
    std::string m_RequestUrl;
};

}  // namespace Common
