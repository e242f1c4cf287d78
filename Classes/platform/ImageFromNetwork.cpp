#include "platform/ImageFromNetwork.h"

#include "engine/core/Console.h"
#include "engine/scene/Director.h"

using namespace vorla;

ImageFromNetwork* ImageFromNetwork::getInstance() {
    static auto* instance = [] {
        auto* loader = new ImageFromNetwork;
        loader->init();
        return loader;
    }();
    return instance;
}

void ImageFromNetwork::addRequest(const std::string& tag, const std::string& url) {
    download(m_Entries[tag] = {tag, url});
}

Texture* ImageFromNetwork::getFixedIdTexture(const std::string& tag) const {
    const auto found = m_Entries.find(tag);
    return found == m_Entries.end() ? nullptr : found->second.texture.get();
}

void ImageFromNetwork::download(Entry& entry) {
    ++entry.tries;
    doHttpRequest(entry.url.c_str(), entry.tag.c_str(),
                  std::bind_front(&ImageFromNetwork::onHttpRequestImageCompleted, this));
}

void ImageFromNetwork::doHttpRequest(const char* url, const char* tag, HttpRequest::Completion completion) {
    HttpClient::getInstance()->send({url, tag, std::move(completion)});
}

void ImageFromNetwork::onHttpRequestImageCompleted(HttpClient*, const HttpResponse* response) {
    constexpr int kMaxTries = 3;
    if (!response) return;
    const std::string& tag = response->request.tag;
    if (response->succeeded) {
        console::log("tag of %s picture completed !!!", tag.c_str());
    } else {
        console::log("error buffer: %s", response->error.c_str());
    }

    // The tag may have been given to another picture meanwhile.
    const auto found = m_Entries.find(tag);
    if (found == m_Entries.end() || found->second.url != response->request.url) return;
    Entry& entry = found->second;
    if (response->succeeded) {
        if (const auto image = Image::decode(response->body))
            entry.texture = make<Texture>(*image, Director::getInstance()->getContentScaleFactor());
    } else if (entry.tries < kMaxTries) {
        download(entry);
        console::log("tag of %s request again !!!", tag.c_str());
    }
}
