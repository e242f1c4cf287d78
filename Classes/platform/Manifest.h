#pragma once

#include <rapidjson/document.h>

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/net/Downloader.h"

namespace Common {

/// A "manifest.json": a data version, the address of an update package, and the package's assets.
///
/// Whatever is malformed in the text is passed over. No asset in the table has a key or path that leads
/// outside the writable directory. The document is kept, so that download states can be written back.
class Manifest : public vorla::Ref {
public:
    enum class DownloadState { NotStarted = 0, Downloading = 1, Downloaded = 2 };
    enum class DiffType { Added = 0, Deleted = 1, Modified = 2 };

    struct Asset {
        std::string md5;
        std::string path;  ///< Below the package URL.
        bool compressed = false;
        DownloadState downloadState = DownloadState::NotStarted;
    };

    struct AssetDiff {
        Asset asset;
        DiffType type = DiffType::Added;
    };

    using Assets = std::unordered_map<std::string, Asset>;
    using Diff = std::unordered_map<std::string, AssetDiff>;
    using DownloadUnit = vorla::DownloadUnit;
    using DownloadUnits = vorla::DownloadUnits;

    Manifest() = default;
    explicit Manifest(const std::string& json);

    void parse(const std::string& json);
    void loadJson(const std::string& json);
    void parseVersion(const rapidjson::Value& root);
    static Asset parseAsset(const std::string& key, const rapidjson::Value& json);
    /// Only a manifest that was constructed from a text is emptied.
    void clear();

    bool isLoaded() const { return m_Loaded; }
    const std::string& getPackageUrl() const { return m_PackageUrl; }
    /// In decimal; empty when the text had none.
    const std::string& getVersion() const { return m_Version; }
    const Assets& getAssets() const { return m_Assets; }
    /// Whether an asset was left out because it leads outside the writable directory.
    bool hasEscapingAsset() const { return m_HasEscapingAsset; }

    /// Versions compare as numbers, and an empty one is the lowest.
    bool isOlderThan(const Manifest& other) const;
    /// Whether this version is at least the other's.
    bool versionEquals(const Manifest* other) const;
    /// Empty unless `newer` really is.
    Diff genDiff(const Manifest* newer) const;

    void setAssetDownloadState(const std::string& key, DownloadState state);
    /// Adds a unit for each asset that is not downloaded yet.
    void genResumeAssetsList(DownloadUnits* units) const;
    /// Creates each asset's path as a folder of the writable directory.
    void checkAssetDir() const;
    bool saveToFile(const std::string& path) const;

private:
    bool m_Loaded = false;
    bool m_HasEscapingAsset = false;
    std::string m_PackageUrl;
    std::string m_Version;
    Assets m_Assets;
    rapidjson::Document m_Document;
};

}  // namespace Common
