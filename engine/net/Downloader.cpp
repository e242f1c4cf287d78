#include "engine/net/Downloader.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/CHandle.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Transfer.h"

namespace vorla {
namespace {

using Callbacks = Downloader::Callbacks;
using Report = std::function<void(const Callbacks&)>;
/// Brings a report to the main thread.
using Deliver = std::function<void(Report)>;

/// Gives what went wrong; empty when nothing did.
std::string download(const DownloadUnit& unit, const Deliver& deliver, const std::atomic<bool>& stopping) {
    const std::string temporary = unit.storagePath + Downloader::kTemporarySuffix;
    const CHandle<std::FILE, std::fclose> file(std::fopen(temporary.c_str(), unit.resume ? "ab" : "wb"));
    if (!file) return "can not create " + temporary;

    Transfer transfer{.url = unit.sourceUrl, .resumeFrom = std::ftell(file.get())};
    transfer.onData = [&](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), file.get()) == piece.size();
    };
    transfer.onProgress = [&](double total, double received) {
        deliver([=](const Callbacks& to) { to.onProgress(total, received, unit.sourceUrl, unit.customId); });
    };
    transfer.cancelled = [&] { return stopping.load(); };
    if (const Transfer::Result result = transfer.perform(); !result) return result.error;

    const bool stored = std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                        std::rename(temporary.c_str(), unit.storagePath.c_str()) == 0;
    return stored ? "" : "can not write " + unit.storagePath;
}

void downloadAll(const DownloadUnits& units, const std::string& batchId, const Deliver& deliver,
                 const std::atomic<bool>& stopping) {
    for (const auto& entry : units) {
        if (stopping) return;
        deliver(
            [unit = entry.second, problem = download(entry.second, deliver, stopping)](const Callbacks& to) {
                if (problem.empty()) {
                    to.onSuccess(unit.sourceUrl, unit.storagePath, unit.customId);
                } else {
                    to.onError({unit.customId, problem});
                }
            });
    }
    deliver([batchId](const Callbacks& to) { to.onSuccess("", "", batchId); });
}

}  // namespace

void Downloader::batchDownloadAsync(const DownloadUnits& units, const std::string& batchId) {
    const Deliver deliver = [weak = weak_from_this()](Report report) {
        Scheduler::getInstance()->performInMainThread([weak, report = std::move(report)] {
            if (const auto self = weak.lock()) report(self->m_Callbacks);
        });
    };
    m_Batches.start([this, units, batchId, deliver] { downloadAll(units, batchId, deliver, m_Stopping); });
}

void Downloader::batchDownloadSync(const DownloadUnits& units, const std::string& batchId) {
    // A copy, since the call-backs may change the caller's units.
    downloadAll(
        DownloadUnits(units), batchId, [this](const Report& report) { report(m_Callbacks); }, m_Stopping);
}

Downloader::~Downloader() {
    m_Stopping = true;
    m_Batches.joinAll();
}

}  // namespace vorla
