#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/Downloader.h"
#include "engine/scene/EventDispatcher.h"

namespace vorla {

/// A project manifest: a version, where its files and its newer manifest are found, and its files.
///
/// {"version": "3", "packageUrl": "http://host/files/", "manifestUrl": "http://host/project.manifest",
///  "versionUrl": "http://host/version.manifest", "assets": {"a/b.png": {"md5": "…", "compressed": false}}}
///
/// The version file is a manifest with a version only, and may be left out. No key leads outside the
/// storage folder: a manifest that has one does not parse.
struct ProjectManifest {
    struct Asset {
        std::string md5;
        bool compressed = false;
    };

    std::string version;
    std::string packageUrl;  ///< Ends in "/" unless empty.
    std::string manifestUrl;
    std::string versionUrl;
    std::unordered_map<std::string, Asset> assets;
    std::string text;  ///< As it was read.

    /// Null for a text that is no manifest.
    static std::unique_ptr<ProjectManifest> parse(const std::string& text);
};

/// What an `AssetsManager` tells its listeners.
class AssetsManagerEvent {
public:
    enum class EventCode {
        ERROR_NO_LOCAL_MANIFEST = 0,
        ERROR_DOWNLOAD_MANIFEST = 1,
        ERROR_PARSE_MANIFEST = 2,
        NEW_VERSION_FOUND = 3,
        ALREADY_UP_TO_DATE = 4,
        UPDATE_PROGRESSION = 5,
        ASSET_UPDATED = 6,
        ERROR_UPDATING = 7,
        UPDATE_FINISHED = 8,
        UPDATE_FAILED = 9,
        ERROR_DECOMPRESS = 10,
    };

    AssetsManagerEvent(EventCode code, std::string assetId = "", std::string message = "", float percent = 0,
                       float percentByFile = 0)
        : m_Code(code),
          m_AssetId(std::move(assetId)),
          m_Message(std::move(message)),
          m_Percent(percent),
          m_PercentByFile(percentByFile) {}

    EventCode getEventCode() const { return m_Code; }
    /// The file that the event concerns, or `AssetsManager::VERSION_ID` or `MANIFEST_ID`; may be empty.
    const std::string& getAssetId() const { return m_AssetId; }
    const std::string& getMessage() const { return m_Message; }
    /// Of the bytes of the files to download, or of the one manifest named by the asset id.
    float getPercent() const { return m_Percent; }
    float getPercentByFile() const { return m_PercentByFile; }

private:
    EventCode m_Code;
    std::string m_AssetId;
    std::string m_Message;
    float m_Percent;
    float m_PercentByFile;
};

/// Brings a folder of files up to the newest project manifest on a server.
///
/// An update reads the local manifest, fetches the version file and the remote manifest, downloads
/// the files that are new or changed, removes those that are gone, unpacks the zipped ones and, only
/// when all of that worked, stores the remote manifest as the new local one. A failed update can be
/// resumed with `downloadFailedAssets`. Events go to the listeners of `eventName()` on the main thread,
/// each with a `const AssetsManagerEvent*` as its payload. Main thread only.
class AssetsManager : public Ref {
public:
    using Event = AssetsManagerEvent;
    using EventCode = AssetsManagerEvent::EventCode;

    static constexpr char VERSION_ID[] = "@version";
    static constexpr char MANIFEST_ID[] = "@manifest";
    static constexpr char kLocalManifestName[] = "project.manifest";

    /// The manifest is read from the storage folder, where an update keeps it, and otherwise through
    /// the search paths; a stored one that names no addresses takes those of the other. Null when the
    /// storage folder cannot be made.
    static AssetsManager* create(const std::string& manifestPath, const std::string& storagePath);

    AssetsManager(std::string manifestPath, std::string storagePath);
    ~AssetsManager() override;

    const ProjectManifest* getLocalManifest() const { return m_Local.get(); }
    /// Unique to this manager.
    const std::string& eventName() const { return m_EventName; }

    /// Starts an update, unless one is running.
    void update();
    /// Downloads again what the last update could not, and finishes it.
    void downloadFailedAssets();

private:
    bool loadLocalManifest();
    void fetch(const std::string& url, const char* id, void (AssetsManager::*next)(const std::string&));
    void onVersion(const std::string& text);
    void onManifest(const std::string& text);
    void startDownloads(const DownloadUnits& units);
    void onProgress(double total, double downloaded, const std::string& customId);
    void onError(const Downloader::Error& error);
    void onSuccess(const std::string& path, const std::string& customId);
    void finishBatch();
    /// Gives what went wrong; empty when every zip was unpacked.
    std::string unpackZips();
    /// Ends the update with this event.
    void stop(const Event& event);
    void dispatch(const Event& event);

    std::string m_ManifestPath;
    std::string m_StoragePath;
    std::string m_EventName;
    std::unique_ptr<ProjectManifest> m_Local;
    std::unique_ptr<ProjectManifest> m_Remote;
    std::shared_ptr<Downloader> m_Downloader;
    std::shared_ptr<bool> m_Alive;  ///< For the completions of manifest requests.
    bool m_Updating = false;

    DownloadUnits m_Units;
    DownloadUnits m_Failed;
    std::unordered_map<std::string, std::pair<double, double>> m_Bytes;  ///< Total and downloaded.
    std::vector<std::string> m_Zips;                                     ///< Asset keys.
    int m_Done = 0;
    int m_LastPercent = -1;
};

}  // namespace vorla
