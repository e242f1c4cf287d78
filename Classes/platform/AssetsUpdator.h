#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/Manifest.h"

namespace Common {

/// Keeps the writable copies of the manifest and the level database in step with the package.
///
/// On request it also updates the data from the server, and tells how that goes through custom events.
/// The writable manifest changes only once every asset is in place. It is never part of a scene.
class AssetsUpdator : public vorla::Node {
public:
    enum class State { Unchecked = 0, NeedsUpdate = 4, Updating = 5, UpToDate = 6, Failed = 7 };

    static constexpr char BATCH_UPDATE_ID[] = "batch_update";
    static constexpr char MANIFEST_ID[] = "manifest";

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
    std::string getRemoteURL() const { return m_RequestUrl; }
    void setRemoteURL(std::string url) { m_RequestUrl = std::move(url); }

    /// Fetches the server's manifest, blocking. No update runs before this has succeeded.
    bool loadRemote();
    void loadRemoteManifest(const std::string& json);
    /// Appends a piece of the reply. Gives its length, or 0 once the reply is too long.
    static std::size_t getJson(const char* data, std::size_t size, std::size_t count, std::string* text);
    static Manifest::Diff getDiff(const Manifest* local, const Manifest* remote) {
        return local->genDiff(remote);
    }

    State checkUpdate();
    State getState() const { return m_State; }
    void update();
    void updateAsync();
    void updateSync();

    static bool decompress(const std::string& zip);
    static void removeFile(const std::string& path);
    static std::string basename(const std::string& path);

private:
    static constexpr char kManifestPath[] = "manifest/manifest.json";

    struct Progress {
        std::unordered_map<std::string, double> downloaded;  ///< Bytes, for each asset that has begun.
        double totalSize = 0;
        float percentBySize = 0;
        float percentByFile = 0;
    };

    void readLocalManifest();

    bool beginBatch();
    void setDownloadUnits(const Manifest::Diff& diff);
    void onProgress(double total, double downloaded, const std::string& url, const std::string& customId);
    void onError(const vorla::Downloader::Error& error);
    void onSuccess(const std::string& url, const std::string& path, const std::string& customId);
    void fail();
    void updateSucceed();
    bool decompressDownloadedZip();
    bool saveRemoteManifest();

    std::unique_ptr<Manifest> m_PackagedManifest;
    std::unique_ptr<Manifest> m_LocalManifest;
    std::unique_ptr<Manifest> m_RemoteManifest;
    std::string m_RequestUrl;
    std::string m_PackageUrl;
    bool m_Ready = false;
    State m_State = State::Unchecked;

    std::shared_ptr<vorla::Downloader> m_Downloader;
    Manifest::Diff m_Diff;
    vorla::DownloadUnits m_DownloadUnits;
    vorla::DownloadUnits m_FailedUnits;
    int m_TotalUnits = 0;
    int m_RemainingUnits = 0;
    Progress m_Progress;
    std::vector<std::string> m_Zips;
};

}  // namespace Common
