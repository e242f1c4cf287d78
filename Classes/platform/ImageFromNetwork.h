#pragma once

#include <map>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"

/// Downloads pictures and keeps each as a texture under a tag. It gives up on a picture after three
/// tries. Main thread only.
class ImageFromNetwork : public vorla::Ref {
public:
    static ImageFromNetwork* getInstance();
    void init() {}

    /// Drops what the tag held before.
    void addRequest(const std::string& tag, const std::string& url);
    /// Null until the picture has arrived, and for one that cannot be decoded.
    vorla::Texture* getFixedIdTexture(const std::string& tag) const;

    void doHttpRequest(const char* url, const char* tag, vorla::HttpRequest::Completion completion);
    void onHttpRequestImageCompleted(vorla::HttpClient* client, const vorla::HttpResponse* response);

private:
    struct Entry {
        std::string tag;
        std::string url;
        vorla::Handle<vorla::Texture> texture;
        int tries = 0;
    };

    void download(Entry& entry);

    std::map<std::string, Entry> m_Entries;
};
