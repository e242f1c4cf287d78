#pragma once

#include <functional>
#include <string>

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
class HttpClient {
public:
    static HttpClient* getInstance();

    /// After the requests queued before it.
    void send(HttpRequest request);
    /// On a thread of its own.
    void sendImmediate(HttpRequest request);

private:
    void perform(const HttpRequest& request);

    Worker m_Queue;
};

}  // namespace vorla
