/*
 * Sets up the updater and keeps its writable files level with those in the package. The
 * constructor only prepares the downloader and the request address; `loadLocal` then reads the
 * manifests. Until a local manifest is loaded, `checkUpdate` answers `Failed`, so `loadLocal`
 * belongs before any update. The remote half uses `readLocalManifest` again after it has saved a
 * new manifest.
 */
#include "platform/AssetsUpdator.h"

#include "BuildSettings.h"
#include "common/FileOperation.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "platform/SystemFeature.h"
#include "platform/UpdateCtrl.h"

using namespace vorla;

namespace Common {

namespace {

void copyManifest() {
    FileOperation::copyData("manifest.json", "manifest");
}

}  // namespace

AssetsUpdator* AssetsUpdator::create() {
    return make<AssetsUpdator>();
}

AssetsUpdator::AssetsUpdator() {
    // The callbacks are bound to a plain `this`, so they are only valid while this object lives.
    m_Downloader = std::make_shared<Downloader>(Downloader::Callbacks{
        std::bind_front(&AssetsUpdator::onError, this), std::bind_front(&AssetsUpdator::onProgress, this),
        std::bind_front(&AssetsUpdator::onSuccess, this)});
    const std::string packageName = SystemFeature::getPackageName();
    const std::string channel = SystemFeature::getChannelCode();
    const std::string appVersion = SystemFeature::getVerCode();
    // The address is built once, with the data version known at this moment; later versions reach
    // it only through `setRemoteURL`.
    m_RequestUrl = genURL(packageName, channel, appVersion, UpdateCtrl::getInstance()->getVersionCode());
}

AssetsUpdator::~AssetsUpdator() = default;

void AssetsUpdator::loadLocal() {
    // Fills in a missing writable copy first, so that the read that follows has a file.
    if (!FileOperation::isFileExistInWRDir(kManifestPath)) copyManifest();
    readLocalManifest();
    loadOldManifest(FileUtils::getInstance()->getStringFromFile(kManifestPath));
    if (m_PackagedManifest->getVersion().empty()) console::reportMissing("manifest", kManifestPath);
    if (!m_LocalManifest->isOlderThan(*m_PackagedManifest)) return;

    // The manifest goes last: while it is the old one, the next launch tries again.
    if (!FileOperation::copyData("tavo2.db", "data")) return;
    copyManifest();
    // Read again, so that the manifest in memory matches the file just replaced.
    readLocalManifest();
}

void AssetsUpdator::readLocalManifest() {
    loadLocalManifest(
        FileUtils::getInstance()->getStringFromFile(FileOperation::getPathInWRDir(kManifestPath)));
}

// Makes a new object each time, so a pointer taken earlier from `getLocalManifest` is no longer
// valid after this.
void AssetsUpdator::loadLocalManifest(const std::string& json) {
    m_LocalManifest = std::make_unique<Manifest>();
    m_LocalManifest->parse(json);
}

void AssetsUpdator::loadOldManifest(const std::string& json) {
    if (!m_PackagedManifest) m_PackagedManifest = std::make_unique<Manifest>();
    m_PackagedManifest->parse(json);
}

// For "a.b", "c1", "12" and 3 the query ends in
// packagename=a.b&chanal=c1&versioncode=12&dataversion=3.
std::string AssetsUpdator::genURL(const std::string& packageName, const std::string& channel,
                                  const std::string& appVersion, int dataVersion) {
    return BuildSettings::kUpdateServer +
           format("/request.php?name=tavo2&packagename=%s&chanal=%s&versioncode=%s&dataversion=%d",
                  packageName.c_str(), channel.c_str(), appVersion.c_str(), dataVersion);
}

}  // namespace Common
