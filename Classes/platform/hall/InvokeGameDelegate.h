#pragma once

#include <string>

namespace vorla {
class HttpClient;
struct HttpResponse;
}  // namespace vorla

/// The player who is logged in at the hall.
struct XoUserInfo {
    std::string openId;
    std::string openKey;
    std::string headUrl;
    std::string nick;
    std::string gender;
};

/// Receives the hall's texts, one at a time, on whichever thread the hall uses.
class invokeGameDelegate {
public:
    virtual void processJson(std::string text) = 0;

protected:
    ~invokeGameDelegate() = default;
};

/// Acts on the hall's login responses and drops every other text. What touches the saves is handed to
/// the main thread, so a login may come before the launch.
class InvokeGameDelegateImpl final : public invokeGameDelegate {
public:
    void processJson(std::string text) override;

    /// Into the file of the writable directory that the tag names.
    void downloadPicture(const char* tag, const char* url);
    void onDownloadComplete(vorla::HttpClient* client, const vorla::HttpResponse* response);
};

/// Belongs to the hall's thread.
extern XoUserInfo g_userInfo;
extern invokeGameDelegate* pInvokeGameDelegate;

/// The last head picture downloaded; null before the first. Main thread only.
extern const char* headImageData;
extern int headImageDataLen;

/// The path of the head picture's file.
std::string huxHeadImage();
inline const char* huxHeadImageData() {
    return headImageData;
}
inline int huxHeadImageDataLen() {
    return headImageDataLen;
}
