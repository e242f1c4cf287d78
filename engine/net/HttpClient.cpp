#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/net/Transfer.h"

namespace vorla {

HttpClient* HttpClient::getInstance() {
    static auto* instance = new HttpClient;
    return instance;
}

void HttpClient::send(HttpRequest request) {
    m_Queue.post([this, request = std::move(request)] { perform(request); });
}

void HttpClient::sendImmediate(HttpRequest request) {
    std::thread([this, request = std::move(request)] { perform(request); }).detach();
}

void HttpClient::perform(const HttpRequest& request) {
    HttpResponse response{request};
    const auto append = [&](std::string_view piece) {
        return response.body.append(piece).size() <= HttpRequest::kSizeLimit;
    };
    const Transfer::Result result = Transfer{request.url, append}.perform();
    response.succeeded = static_cast<bool>(result);
    response.error = result.error;
    Scheduler::getInstance()->performInMainThread([this, response = std::move(response)] {
        if (response.request.completion) response.request.completion(this, &response);
    });
}

}  // namespace vorla
