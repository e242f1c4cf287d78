#include "engine/net/AssetsManager.h"

#include <rapidjson/document.h>

#include <atomic>

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipExtraction.h"
#include "engine/net/HttpClient.h"

namespace vorla {
namespace {

constexpr char kBatchId[] = "@batch";

std::string textOf(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd() || !found->value.IsString()) return "";
    return {found->value.GetString(), found->value.GetStringLength()};
}

/// The folder that holds a path, without its last slash; empty for a bare name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

}  // namespace

std::unique_ptr<ProjectManifest> ProjectManifest::parse(const std::string& text) {
    rapidjson::Document json;
    if (text.size() > HttpRequest::kSizeLimit ||
        json.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size()).HasParseError() ||
        !json.IsObject() || !json.HasMember("version") || !json["version"].IsString()) {
        return nullptr;
    }
    auto manifest = std::make_unique<ProjectManifest>();
    manifest->version = textOf(json, "version");
    manifest->packageUrl = textOf(json, "packageUrl");
    if (!manifest->packageUrl.empty() && !manifest->packageUrl.ends_with('/')) manifest->packageUrl += '/';
    manifest->manifestUrl = textOf(json, "manifestUrl");
    manifest->versionUrl = textOf(json, "versionUrl");
    manifest->text = text;

    const auto assets = json.FindMember("assets");
    if (assets == json.MemberEnd()) return manifest;
    if (!assets->value.IsObject()) return nullptr;
    for (const auto& entry : assets->value.GetObject()) {
        const std::string key(entry.name.GetString(), entry.name.GetStringLength());
        if (!entry.value.IsObject() || !FileUtils::isContainedPath(key)) return nullptr;
        const auto compressed = entry.value.FindMember("compressed");
        manifest->assets[key] = {textOf(entry.value, "md5"),
                                 compressed != entry.value.MemberEnd() && compressed->value.IsTrue()};
    }
    return manifest;
}

AssetsManager* AssetsManager::create(const std::string& manifestPath, const std::string& storagePath) {
    if (!FileUtils::createDirectory(storagePath)) return nullptr;
    return make<AssetsManager>(manifestPath, storagePath);
}

AssetsManager::AssetsManager(std::string manifestPath, std::string storagePath)
    : m_ManifestPath(std::move(manifestPath)),
      m_StoragePath(std::move(storagePath)),
      m_Alive(std::make_shared<bool>(true)) {
    static std::atomic<int> managers = 0;
    if (!m_StoragePath.empty() && !m_StoragePath.ends_with('/')) m_StoragePath += '/';
    m_EventName = "vorla.assets-manager." + std::to_string(managers++);
    m_Downloader = std::make_shared<Downloader>(Downloader::Callbacks{
        .onError = [this](const Downloader::Error& error) { onError(error); },
        .onProgress = [this](double total, double downloaded, const std::string&,
                             const std::string& id) { onProgress(total, downloaded, id); },
        .onSuccess = [this](const std::string&, const std::string& path,
                            const std::string& id) { onSuccess(path, id); }});
    loadLocalManifest();
}

AssetsManager::~AssetsManager() = default;

bool AssetsManager::loadLocalManifest() {
    auto packaged = ProjectManifest::parse(FileUtils::getInstance()->getStringFromFile(m_ManifestPath));
    auto stored =
        ProjectManifest::parse(FileUtils::readFile(m_StoragePath + kLocalManifestName).value_or(""));
    if (stored && packaged) {
        if (stored->manifestUrl.empty()) stored->manifestUrl = packaged->manifestUrl;
        if (stored->versionUrl.empty()) stored->versionUrl = packaged->versionUrl;
    }
    m_Local = stored ? std::move(stored) : std::move(packaged);
    return m_Local != nullptr;
}

void AssetsManager::update() {
    if (m_Updating) return;
    if (!loadLocalManifest()) return dispatch(Event(EventCode::ERROR_NO_LOCAL_MANIFEST));
    m_Updating = true;
    if (m_Local->versionUrl.empty())
        return fetch(m_Local->manifestUrl, MANIFEST_ID, &AssetsManager::onManifest);
    fetch(m_Local->versionUrl, VERSION_ID, &AssetsManager::onVersion);
}

void AssetsManager::fetch(const std::string& url, const char* id,
                          void (AssetsManager::*next)(const std::string&)) {
    HttpClient::getInstance()->send(
        {url, id, [this, alive = std::weak_ptr(m_Alive), next](HttpClient*, const HttpResponse* response) {
             if (!alive.lock()) return;
             const std::string& id = response->request.tag;
             if (!response->succeeded)
                 return stop(Event(EventCode::ERROR_DOWNLOAD_MANIFEST, id, response->error));
             dispatch(Event(EventCode::UPDATE_PROGRESSION, id, "", 100, 100));
             (this->*next)(response->body);
         }});
}

void AssetsManager::onVersion(const std::string& text) {
    const auto remote = ProjectManifest::parse(text);
    if (!remote)
        return stop(Event(EventCode::ERROR_PARSE_MANIFEST, VERSION_ID, "the version file does not parse"));
    if (remote->version == m_Local->version)
        return stop(Event(EventCode::ALREADY_UP_TO_DATE, "", remote->version));
    fetch(m_Local->manifestUrl, MANIFEST_ID, &AssetsManager::onManifest);
}

void AssetsManager::onManifest(const std::string& text) {
    m_Remote = ProjectManifest::parse(text);
    if (!m_Remote)
        return stop(Event(EventCode::ERROR_PARSE_MANIFEST, MANIFEST_ID, "the manifest does not parse"));
    if (m_Remote->version == m_Local->version)
        return stop(Event(EventCode::ALREADY_UP_TO_DATE, "", m_Remote->version));
    dispatch(Event(EventCode::NEW_VERSION_FOUND, "", "new version " + m_Remote->version));

    for (const auto& [key, asset] : m_Local->assets) {
        if (!m_Remote->assets.contains(key)) FileUtils::removeFile(m_StoragePath + key);
    }
    DownloadUnits units;
    for (const auto& [key, asset] : m_Remote->assets) {
        const auto old = m_Local->assets.find(key);
        if (old != m_Local->assets.end() && old->second.md5 == asset.md5) continue;
        const std::string path = m_StoragePath + key;
        if (!FileUtils::createDirectory(folderOf(path)))
            dispatch(Event(EventCode::ERROR_UPDATING, key, "can not create the folder of " + path));
        units[key] = {m_Remote->packageUrl + key, path, key};
    }
    startDownloads(units);
}

void AssetsManager::downloadFailedAssets() {
    if (m_Updating || m_Failed.empty() || !m_Remote) return;
    m_Updating = true;
    startDownloads(DownloadUnits(m_Failed));
}

void AssetsManager::startDownloads(const DownloadUnits& units) {
    m_Units = units;
    m_Failed.clear();
    m_Bytes.clear();
    m_Zips.clear();
    m_Done = 0;
    m_LastPercent = -1;
    if (units.empty()) return finishBatch();
    m_Downloader->batchDownloadAsync(units, kBatchId);
}

void AssetsManager::onProgress(double total, double downloaded, const std::string& id) {
    m_Bytes[id] = {total, downloaded};
    if (m_Bytes.size() < m_Units.size()) return;  // The whole size is not known yet.
    double all = 0;
    double received = 0;
    for (const auto& [key, bytes] : m_Bytes) {
        all += bytes.first;
        received += bytes.second;
    }
    const auto percent = static_cast<float>(all > 0 ? std::min(100.0, received * 100 / all) : 0);
    if (static_cast<int>(percent) == m_LastPercent) return;
    m_LastPercent = static_cast<int>(percent);
    dispatch(Event(EventCode::UPDATE_PROGRESSION, id, "", percent, 100.0f * m_Done / m_Units.size()));
}

void AssetsManager::onError(const Downloader::Error& error) {
    if (const auto unit = m_Units.find(error.customId); unit != m_Units.end()) m_Failed.insert(*unit);
    dispatch(Event(EventCode::ERROR_UPDATING, error.customId, error.message));
}

void AssetsManager::onSuccess(const std::string& path, const std::string& id) {
    if (id == kBatchId && path.empty()) return finishBatch();
    ++m_Done;
    if (const auto asset = m_Remote->assets.find(id);
        asset != m_Remote->assets.end() && asset->second.compressed)
        m_Zips.push_back(id);
    dispatch(Event(EventCode::ASSET_UPDATED, id));
}

void AssetsManager::finishBatch() {
    if (!m_Failed.empty())
        return stop(Event(EventCode::UPDATE_FAILED, "", format("%zu files failed", m_Failed.size())));
    if (std::string problem = unpackZips(); !problem.empty())
        return stop(Event(EventCode::UPDATE_FAILED, "", problem));
    // The manifest goes last, so that an update that breaks off is tried again in full.
    if (!FileUtils::writeFile(m_StoragePath + kLocalManifestName, m_Remote->text))
        return stop(Event(EventCode::UPDATE_FAILED, MANIFEST_ID, "can not store the manifest"));
    m_Local = std::move(m_Remote);
    stop(Event(EventCode::UPDATE_FINISHED, "", m_Local->version));
}

std::string AssetsManager::unpackZips() {
    std::string problems;
    for (const std::string& key : std::exchange(m_Zips, {})) {
        const std::string path = m_StoragePath + key;
        if (const auto problem = extractZip(path)) {
            dispatch(Event(EventCode::ERROR_DECOMPRESS, key, *problem));
            m_Failed[key] = m_Units[key];  // Downloaded again by a retry.
            problems += (problems.empty() ? "" : "; ") + *problem;
        }
        FileUtils::removeFile(path);
    }
    return problems;
}

void AssetsManager::stop(const Event& event) {
    m_Updating = false;
    dispatch(event);
}

void AssetsManager::dispatch(const Event& event) {
    EventDispatcher::getInstance()->dispatchCustomEvent(m_EventName, &event);
}

}  // namespace vorla
