#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ThreadGroup.h"
#include "engine/core/Worker.h"

namespace vorla {

class HttpClient;
struct HttpResponse;

/// A GET whose answer is small enough to hold in memory.
struct HttpRequest {
    using Completion = std::function<void(HttpClient*, const HttpResponse*)>;
    static constexpr std::size_t kSizeLimit = 8 << 20;

    std::string url;
    std::string tag;
    Completion completion;
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;
    std::string body;
    std::string error;
};

/// Performs requests in the background, under the rules of `Transfer`. Any thread may send; every
/// completion runs on the main thread.
///
/// The client owns every thread it starts. Once it shuts down, no thread of its own is left running,
/// no completion runs and nothing sent afterwards goes out. The shared client is never destroyed, so
/// that a late call from another thread still finds it, and shuts down when the process ends, before
/// libcurl cleans up.
class HttpClient {
public:
    static HttpClient* getInstance();

    HttpClient() = default;
    ~HttpClient() { shutdown(); }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// After the requests queued before it.
    void send(HttpRequest request);
    /// On a thread of its own.
    void sendImmediate(HttpRequest request);

    /// Ends the transfers under way, waits for their threads, and drops every completion still to
    /// come. Any thread may call it, more than once.
    void shutdown();

private:
    void perform(const HttpRequest& request);

    /// Shared with the completions that wait on the main thread, which may outlive the client.
    const std::shared_ptr<std::atomic<bool>> m_Stopped = std::make_shared<std::atomic<bool>>(false);
    /// These two last, so that they stop before what their jobs use.
    ThreadGroup m_Immediate;
    Worker m_Queue;
};

}  // namespace vorla
