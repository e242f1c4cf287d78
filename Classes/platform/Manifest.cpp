#include "platform/Manifest.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <limits>

#include "common/FileOperation.h"
#include "common/Json.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

namespace Common {

namespace {

constexpr char kStateMember[] = "downloadState";

long long rankOf(const std::string& version) {
    return version.empty() ? std::numeric_limits<long long>::min() : std::stoll(version);
}

}  // namespace

Manifest::Manifest(const std::string& json) {
    parse(json);
    m_Loaded = true;
}

void Manifest::parse(const std::string& json) {
    loadJson(json);
    if (m_Document.IsObject()) parseVersion(m_Document);
}

void Manifest::loadJson(const std::string& text) {
    clear();
    if (text.empty()) {
        console::log("empty json data");
    } else {
        json::parse(m_Document, text);
    }
}

void Manifest::parseVersion(const rapidjson::Value& root) {
    m_PackageUrl = json::text(json::member(root, "url"), m_PackageUrl);
    if (!m_PackageUrl.empty() && !m_PackageUrl.ends_with('/')) m_PackageUrl += '/';

    if (const auto& version = json::member(root, "dataversion"); version.IsInt())
        m_Version = std::to_string(version.GetInt());

    const auto& assets = json::member(root, "assets");
    if (!assets.IsObject()) return;
    for (const auto& entry : assets.GetObject()) {
        if (!entry.value.IsObject()) continue;
        const std::string key = json::text(entry.name);
        const Asset asset = parseAsset(key, entry.value);
        if (FileUtils::isContainedPath(key) && FileUtils::isContainedPath(asset.path)) {
            m_Assets.emplace(key, asset);
        } else {
            m_HasEscapingAsset = true;
        }
    }
}

Manifest::Asset Manifest::parseAsset(const std::string& key, const rapidjson::Value& entry) {
    const auto& state = json::member(entry, kStateMember);
    return {.md5 = json::text(json::member(entry, "md5")),
            .path = json::text(json::member(entry, "path"), key),
            .compressed = json::member(entry, "compressed").IsTrue(),
            .downloadState = DownloadState{state.IsInt() ? state.GetInt() : 0}};
}

void Manifest::clear() {
    if (!m_Loaded) return;
    m_Assets.clear();
    m_HasEscapingAsset = false;
    m_Version.clear();
    m_PackageUrl.clear();
    m_Loaded = false;
}

bool Manifest::isOlderThan(const Manifest& other) const {
    return rankOf(m_Version) < rankOf(other.m_Version);
}

bool Manifest::versionEquals(const Manifest* other) const {
    if (!isOlderThan(*other)) return true;
    console::log("b->getVersion() = %s", other->m_Version.c_str());
    return false;
}

Manifest::Diff Manifest::genDiff(const Manifest* newer) const {
    Diff diff;
    if (!isOlderThan(*newer)) return diff;
    for (const auto& [key, asset] : m_Assets) {
        if (!newer->m_Assets.contains(key)) diff[key] = {asset, DiffType::Deleted};
    }
    for (const auto& [key, asset] : newer->m_Assets) {
        const auto old = m_Assets.find(key);
        if (old == m_Assets.end()) {
            diff[key] = {asset, DiffType::Added};
        } else if (old->second.md5 != asset.md5) {
            diff[key] = {asset, DiffType::Modified};
        }
    }
    return diff;
}

void Manifest::setAssetDownloadState(const std::string& key, DownloadState state) {
    const auto asset = m_Assets.find(key);
    if (asset == m_Assets.end()) return;
    asset->second.downloadState = state;

    if (!json::member(m_Document, "assets").IsObject()) return;
    for (auto& entry : m_Document["assets"].GetObject()) {
        if (json::text(entry.name) != key || !entry.value.IsObject()) continue;
        if (!entry.value.HasMember(kStateMember))
            entry.value.AddMember(kStateMember, 0, m_Document.GetAllocator());
        entry.value[kStateMember].SetInt(static_cast<int>(state));
    }
}

void Manifest::genResumeAssetsList(DownloadUnits* units) const {
    for (const auto& [key, asset] : m_Assets) {
        if (asset.downloadState == DownloadState::Downloaded) continue;
        units->emplace(key, DownloadUnit{m_PackageUrl + key, FileOperation::getPathInWRDir(key), key,
                                         asset.downloadState == DownloadState::Downloading});
    }
}

void Manifest::checkAssetDir() const {
    for (const auto& [key, asset] : m_Assets)
        FileUtils::createDirectory(FileOperation::getPathInWRDir(asset.path));
}

bool Manifest::saveToFile(const std::string& path) const {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    m_Document.Accept(writer);
    return FileUtils::writeFile(path, std::string(text.GetString()) + '\n');
}

}  // namespace Common
