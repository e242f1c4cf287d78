/*
 * Runs one blocking GET on a libcurl easy handle that lives for a single `perform`. The options
 * carry `this` as the callbacks' opaque pointer, so body pieces and progress reach the caller's
 * functions on the calling thread. Both callbacks also ask `cancelled`, and answer with a value
 * that libcurl takes as an abort, so a cancelled transfer comes back as an ordinary error code.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include "engine/core/CHandle.h"

namespace vorla {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kStallSeconds = 5;

bool isCancelled(const Transfer& transfer) {
    return transfer.cancelled && transfer.cancelled();
}

// Any count but the one delivered is a write error to libcurl, so 0 ends the transfer. `onData` is
// called without a check and must be set.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* opaque) {
    const auto& transfer = *static_cast<const Transfer*>(opaque);
    return !isCancelled(transfer) && transfer.onData({data, size * count}) ? size * count : 0;
}

/// libcurl calls it also while it waits, which is what lets a cancelled transfer end on a silent line.
int reportProgress(void* opaque, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<const Transfer*>(opaque);
    if (isCancelled(transfer)) return 1;
    if (received > 0 && transfer.onProgress) transfer.onProgress(total, received);
    return 0;
}

CURLcode initialiseOnce() {
    // Threads that race here wait for one initialisation, and a failure is remembered for later
    // transfers.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started;
}

/// File names may hold spaces, which libcurl refuses in an address.
std::string withEscapedSpaces(std::string url) {
    for (std::size_t at = 0; (at = url.find(' ', at)) != url.npos;) url.replace(at, 1, "%20");
    return url;
}

}  // namespace

void Transfer::initialise() {
    initialiseOnce();
}

Transfer::Result Transfer::perform() const {
    const CHandle<CURL, curl_easy_cleanup> handle(initialiseOnce() == CURLE_OK ? curl_easy_init() : nullptr);
    CURLcode code = handle ? CURLE_OK : CURLE_FAILED_INIT;
    // Once an option fails, the rest are skipped and the first error is kept. libcurl copies
    // string options, so the temporary address may go after its call.
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(handle.get(), option, value);
    };

    set(CURLOPT_URL, withEscapedSpaces(url).c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{connectTimeoutSeconds});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{resumeFrom});
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, reportProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, onProgress || cancelled ? 0L : 1L);

    if (code == CURLE_OK) code = curl_easy_perform(handle.get());
    return {code, code == CURLE_OK ? "" : curl_easy_strerror(code)};
}

}  // namespace vorla
