#include "engine/net/HttpClient.h"

#include <cstdlib>

#include "engine/core/Scheduler.h"
#include "engine/net/Transfer.h"

namespace vorla {

HttpClient* HttpClient::getInstance() {
    static HttpClient* const instance = [] {
        // libcurl and its TLS library clean up at exit too; set up first, they do so after this.
        Transfer::initialise();
        std::atexit([] { instance->shutdown(); });
        return new HttpClient;
    }();
    return instance;
}

void HttpClient::send(HttpRequest request) {
    if (*m_Stopped) return;
    m_Queue.post([this, request = std::move(request)] { perform(request); });
}

void HttpClient::sendImmediate(HttpRequest request) {
    if (*m_Stopped) return;
    m_Immediate.start([this, request = std::move(request)] { perform(request); });
}

void HttpClient::shutdown() {
    *m_Stopped = true;
    m_Immediate.joinAll();
    m_Queue.waitUntilIdle();
}

void HttpClient::perform(const HttpRequest& request) {
    const std::shared_ptr<std::atomic<bool>> stopped = m_Stopped;
    if (*stopped) return;

    HttpResponse response{request};
    Transfer transfer{request.url, [&](std::string_view piece) {
                          return response.body.append(piece).size() <= HttpRequest::kSizeLimit;
                      }};
    transfer.cancelled = [&] { return stopped->load(); };
    const Transfer::Result result = transfer.perform();
    if (*stopped) return;

    response.succeeded = static_cast<bool>(result);
    response.error = result.error;
    Scheduler::getInstance()->performInMainThread([this, stopped, response = std::move(response)] {
        if (!*stopped && response.request.completion) response.request.completion(this, &response);
    });
}

}  // namespace vorla
