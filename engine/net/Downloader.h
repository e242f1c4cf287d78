#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/ThreadGroup.h"

namespace vorla {

struct DownloadUnit {
    std::string sourceUrl;
    std::string storagePath;
    std::string customId;
    bool resume = false;  ///< Goes on from what the temporary file already holds.
};

using DownloadUnits = std::unordered_map<std::string, DownloadUnit>;

/// Downloads batches of files. A file grows under a temporary name and takes its place only when whole.
///
/// Own it through a `shared_ptr`. The call-backs run on the main thread, and not at all once the
/// downloader is gone. Every batch, whatever became of its files, ends with `onSuccess` for the
/// batch's id, with an empty address and path. The downloader owns the threads of its batches: going,
/// it ends their transfers and waits for them.
class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    static constexpr char kTemporarySuffix[] = ".temp";

    struct Error {
        std::string customId;
        std::string message;
    };

    struct Callbacks {
        std::function<void(const Error&)> onError;
        std::function<void(double total, double downloaded, const std::string& url,
                           const std::string& customId)>
            onProgress;
        std::function<void(const std::string& url, const std::string& path, const std::string& customId)>
            onSuccess;
    };

    explicit Downloader(Callbacks callbacks) : m_Callbacks(std::move(callbacks)) {}
    ~Downloader();

    void batchDownloadAsync(const DownloadUnits& units, const std::string& batchId);
    /// Returns after the last call-back.
    void batchDownloadSync(const DownloadUnits& units, const std::string& batchId);

private:
    Callbacks m_Callbacks;
    std::atomic<bool> m_Stopping = false;
    /// Last, so that its threads end before what they use.
    ThreadGroup m_Batches;
};

}  // namespace vorla
