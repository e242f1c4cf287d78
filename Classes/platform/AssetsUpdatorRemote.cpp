// The remote update: from the server's manifest to the saved one.

#include "common/FileOperation.h"
#include "common/Logger.h"
#include "common/ZipHelper.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipExtraction.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transfer.h"
#include "engine/scene/EventDispatcher.h"
#include "platform/AssetsUpdator.h"

using namespace vorla;

namespace Common {

namespace {

void announce(const char* event) {
    EventDispatcher::getInstance()->dispatchCustomEvent(event);
}

}  // namespace

// Appends first and measures afterwards, so the text can pass the limit by its last piece. The 0
// then differs from the piece's length, which makes the caller's `append` report failure.
std::size_t AssetsUpdator::getJson(const char* data, std::size_t size, std::size_t count, std::string* text) {
    return text->append(data, size * count).size() <= HttpRequest::kSizeLimit ? size * count : 0;
}

bool AssetsUpdator::loadRemote() {
    // A running batch marks assets in the remote manifest and saves it at the end, so it must not
    // be replaced meanwhile.
    if (m_State == State::Updating) return false;
    // Cleared before the fetch, so that after a failure `checkUpdate` does not rely on a remote
    // manifest left from an earlier one.
    m_Ready = false;
    std::string reply;
    const auto append = [&](std::string_view piece) {
        return getJson(piece.data(), 1, piece.size(), &reply) == piece.size();
    };
    if (const Transfer::Result result = Transfer{m_RequestUrl, append}.perform()) {
        Logger::log_info("download json :%s", reply.c_str());
        loadRemoteManifest(reply);
        // A reply without a version counts as a failed connection, even if the transfer itself
        // went through.
        m_Ready = !m_RemoteManifest->getVersion().empty();
    } else {
        Logger::log_error("curl err code = %d", result.code);
    }
    if (!m_Ready) announce("ERROR_CONNECT");
    return m_Ready;
}

// Does not set `m_Ready`; only `loadRemote` does, so a manifest given here directly does not by
// itself allow an update.
void AssetsUpdator::loadRemoteManifest(const std::string& json) {
    m_RemoteManifest = std::make_unique<Manifest>();
    m_RemoteManifest->parse(json);
    m_PackageUrl = m_RemoteManifest->getPackageUrl();
}

// Leaves `m_State` alone, but stores the difference that `beginBatch` then turns into downloads
// and deletions.
AssetsUpdator::State AssetsUpdator::checkUpdate() {
    if (!m_Ready || !m_LocalManifest) return State::Failed;
    m_Diff = getDiff(m_LocalManifest.get(), m_RemoteManifest.get());
    // An escaping asset counts as a needed update even when nothing differs, so that `beginBatch`
    // gets to see it and fails the update instead of it passing as up to date.
    return m_Diff.empty() && !m_RemoteManifest->hasEscapingAsset() ? State::UpToDate : State::NeedsUpdate;
}

// A `Failed` check ends here without an event.
void AssetsUpdator::update() {
    const State found = checkUpdate();
    if (found == State::NeedsUpdate) updateAsync();
    if (found == State::UpToDate) announce("ALREADY_UP_TO_DATE");
}

void AssetsUpdator::updateAsync() {
    // Also a batch with nothing to download, when the update only deletes: it still ends, and so
    // saves the new manifest instead of staying in the updating state.
    if (beginBatch()) m_Downloader->batchDownloadAsync(m_DownloadUnits, BATCH_UPDATE_ID);
}

void AssetsUpdator::updateSync() {
    if (beginBatch()) m_Downloader->batchDownloadSync(m_DownloadUnits, BATCH_UPDATE_ID);
}

// The common gate of both update calls. It checks afresh, so they can also be called without
// `update`.
bool AssetsUpdator::beginBatch() {
    if (m_State == State::Updating || checkUpdate() != State::NeedsUpdate) return false;
    // Refused before `setDownloadUnits` has deleted a file or made a directory.
    if (m_RemoteManifest->hasEscapingAsset()) {
        fail();
        return false;
    }
    m_State = State::Updating;
    setDownloadUnits(m_Diff);
    return true;
}

// Clears what the last batch left, then deletes dropped files at once and queues the rest. The
// asset's key is also the unit's custom id, by which the callbacks find it again.
void AssetsUpdator::setDownloadUnits(const Manifest::Diff& diff) {
    m_FailedUnits.clear();
    m_DownloadUnits.clear();
    m_Progress = {};
    m_Zips.clear();
    for (const auto& [key, change] : diff) {
        const std::string path = FileOperation::getPathInWRDir(key);
        if (change.type == Manifest::DiffType::Deleted) {
            removeFile(path);
            continue;
        }
        // A failure here is only announced; the unit is still queued, and the end of the batch
        // decides the outcome.
        if (!FileUtils::createDirectory(basename(path))) announce("ERROR_UPDATING");
        m_DownloadUnits[key] = {m_PackageUrl + key, path, key};
    }
    // Deletions are not counted, so an update that only deletes starts with 0 units remaining.
    m_TotalUnits = m_RemainingUnits = static_cast<int>(m_DownloadUnits.size());
}

void AssetsUpdator::onProgress(double total, double downloaded, const std::string&,
                               const std::string& customId) {
    if (customId == BATCH_UPDATE_ID) return;
    // `second` is true only for an asset's first report, so its total is added once however often
    // it reports.
    if (m_Progress.downloaded.insert_or_assign(customId, downloaded).second) {
        m_RemoteManifest->setAssetDownloadState(customId, Manifest::DownloadState::Downloading);
        m_Progress.totalSize += total;
    }
    // Until every unit has reported, the total is too small, and the percentage would fall back as
    // further units joined.
    const bool totalKnown = std::ssize(m_Progress.downloaded) == m_TotalUnits && m_Progress.totalSize > 0;
    if (!totalKnown || m_State != State::Updating) return;

    double sum = 0;
    for (const auto& [key, size] : m_Progress.downloaded) sum += size;
    const auto percent = static_cast<float>(std::min(100.0, sum * 100 / m_Progress.totalSize));
    // Announces only a new whole percent. Of 2000 bytes, 500 give 25; 515 give 25.75 and stay
    // silent; 520 give 26 and are announced.
    if (static_cast<int>(percent) == static_cast<int>(m_Progress.percentBySize)) return;
    m_Progress.percentBySize = percent;
    announce("UPDATE_PROGRESSION");
}

// One failed unit does not end the batch. It is noted here, its partial file is removed, and
// `onSuccess` judges the whole when the batch ends.
void AssetsUpdator::onError(const Downloader::Error& error) {
    if (error.customId == BATCH_UPDATE_ID) return;
    if (const auto unit = m_DownloadUnits.find(error.customId); unit != m_DownloadUnits.end())
        m_FailedUnits.insert(*unit);
    removeFile(FileOperation::getPathInWRDir(error.customId + Downloader::kTemporarySuffix));
    announce("ERROR_UPDATING");
}

void AssetsUpdator::onSuccess(const std::string&, const std::string& path, const std::string& customId) {
    // The batch id with an empty path marks the end of the batch, not a file. If one of three
    // units failed, one remains and the batch fails; with deletions only, both counts are 0 and it
    // succeeds.
    if (customId == BATCH_UPDATE_ID && path.empty())
        return m_FailedUnits.empty() && m_RemainingUnits == 0 ? updateSucceed() : fail();

    const Manifest::Assets& assets = m_RemoteManifest->getAssets();
    if (const auto asset = assets.find(customId); asset != assets.end()) {
        m_RemoteManifest->setAssetDownloadState(customId, Manifest::DownloadState::Downloaded);
        if (asset->second.compressed) m_Zips.push_back(path);
    }
    if (m_DownloadUnits.contains(customId)) {
        --m_RemainingUnits;
        // With 4 units and 3 remaining this gives 25. The total is not 0 here, since the unit was
        // found among those queued.
        m_Progress.percentByFile = 100.0f * (m_TotalUnits - m_RemainingUnits) / m_TotalUnits;
    }
    // A unit that arrives after an earlier error no longer counts as failed.
    m_FailedUnits.erase(customId);
}

// `Failed` does not block another try, since `beginBatch` turns away only a batch that is still
// `Updating`.
void AssetsUpdator::fail() {
    m_State = State::Failed;
    announce("UPDATE_FAILED");
}

void AssetsUpdator::updateSucceed() {
    // The manifest goes last: while it is the old one, the next update tries again.
    if (!decompressDownloadedZip() || !saveRemoteManifest()) return fail();
    m_State = State::UpToDate;
    // Read back before the event, so that listeners and the next check already compare against the
    // saved manifest.
    readLocalManifest();
    announce("UPDATE_FINISHED");
}

bool AssetsUpdator::saveRemoteManifest() {
    return m_RemoteManifest->saveToFile(FileOperation::getPathInWRDir(kManifestPath));
}

bool AssetsUpdator::decompressDownloadedZip() {
    bool allUnpacked = true;
    // The exchange empties the list, so no zip is unpacked twice. A bad zip does not stop the
    // others, and each is removed whether it unpacked or not.
    for (const std::string& zip : std::exchange(m_Zips, {})) {
        if (!decompress(zip)) {
            allUnpacked = false;
            announce("ERROR_DECOMPRESS");
        }
        removeFile(zip);
    }
    return allUnpacked;
}

// `extractZip` gives a description of the problem, or nothing when it went well, hence the negated
// result.
bool AssetsUpdator::decompress(const std::string& zip) {
    const auto problem = extractZip(zip, "", "downloaded zip file");
    if (problem) Logger::log_error("AssetsUpdator : %s", problem->c_str());
    return !problem;
}

void AssetsUpdator::removeFile(const std::string& path) {
    FileUtils::removeFile(path);
}

std::string AssetsUpdator::basename(const std::string& path) {
    return ZipHelper::basename(path);
}

}  // namespace Common
