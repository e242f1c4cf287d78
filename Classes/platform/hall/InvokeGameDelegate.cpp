/*
 * Takes the hall's answers apart and carries out a login. An envelope is parsed, then the
 * parameter text inside it, and a successful login response fills `g_userInfo`. From there the
 * save switches to the player on the main thread, the head picture is requested and the login is
 * reported. The finished download is kept in memory for `headImageData` and also written to the
 * file that `huxHeadImage` names. Texts from the hall pass through `maskTokens` before they are
 * logged whole.
 */
#include "platform/hall/InvokeGameDelegate.h"

#include "DevelopmentKit/StringHelper.h"
#include "common/Json.h"
#include "data/DataSave.h"
#include "engine/core/Console.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "platform/hall/HallReports.h"
#include "platform/hall/HallRequests.h"
#include "platform/hall/TokenMask.h"

using namespace vorla;

XoUserInfo g_userInfo;
invokeGameDelegate* pInvokeGameDelegate = new InvokeGameDelegateImpl;
const char* headImageData = nullptr;
int headImageDataLen = 0;

namespace {

constexpr char kHeadImage[] = "head_image";

/// The hall may escape the parameter's quotes once more than JSON needs.
bool parseParameter(rapidjson::Document& parameter, const std::string& text) {
    console::log("DebugLog_XoGame_protocolParam:%s", maskTokens(text).c_str());
    // The text is tried as it stands first, because a valid one may hold escaped quotes inside its
    // strings, which the replacement would break. A text such as {\"a\":1} fails that and is read
    // as {"a":1} on the second try.
    return json::parse(parameter, text) ||
           json::parse(parameter, dk::replace_all_distinct(text, "\\\"", "\""));
}

/// What the response leaves out stays as an earlier login set it.
void readUserInfo(const rapidjson::Value& response) {
    const auto read = [&](const char* name, std::string& field) {
        field = json::text(json::member(response, name), field);
    };
    read("openId", g_userInfo.openId);
    read("openKey", g_userInfo.openKey);
    read("headUrl", g_userInfo.headUrl);
    read("nick", g_userInfo.nick);
    read("gender", g_userInfo.gender);
}

}  // namespace

void InvokeGameDelegateImpl::processJson(std::string text) {
    console::log("DebugLog_XoGame_processJson:%s", maskTokens(text).c_str());
    rapidjson::Document envelope;
    json::parse(envelope, text);
    const rapidjson::Value& nameMember = json::member(envelope, "protocolName");
    const rapidjson::Value& parameterMember = json::member(envelope, "protocolParam");
    if (!nameMember.IsString() || !parameterMember.IsString()) return;

    const std::string name = json::text(nameMember);
    console::log("DebugLog_XoGame_protocolName:%s", name.c_str());
    if (name.empty() || parameterMember.GetStringLength() == 0) return;

    rapidjson::Document response;
    if (!parseParameter(response, json::text(parameterMember))) return;
    const rapidjson::Value& code = json::member(response, "resultCode");
    // A missing code, or one that is not an integer, counts as -1 and so as a failure.
    const int resultCode = code.IsInt() ? code.GetInt() : -1;
    console::log("Zandor xogameResponse resultCode = %d", resultCode);
    if (name != "LoginTicketResponse") return;

    Scheduler* scheduler = Scheduler::getInstance();
    // The fields are read before `nick` is tested, so a response without one still passes if an
    // earlier login supplied it.
    if (resultCode == 0) readUserInfo(response);
    // A refused login, or one that leaves no nick, is asked for again from the main thread. After
    // a refusal `g_userInfo` keeps its earlier values.
    if (resultCode != 0 || g_userInfo.nick.empty()) return scheduler->performInMainThread(huxLogin);

    // The id is copied into the task, since `g_userInfo` belongs to the hall's thread and may
    // change before the main thread gets to it.
    scheduler->performInMainThread([id = g_userInfo.openId] { DataSave::getInstance()->changeUser(id); });
    downloadPicture(kHeadImage, g_userInfo.headUrl.c_str());
    huxReportLogin();
}

void InvokeGameDelegateImpl::downloadPicture(const char* tag, const char* url) {
    // The tag comes back with the response and becomes the file's name. The callback holds a bare
    // `this`, so the delegate must outlive the request.
    HttpClient::getInstance()->sendImmediate(
        {url, tag, std::bind_front(&InvokeGameDelegateImpl::onDownloadComplete, this)});
}

void InvokeGameDelegateImpl::onDownloadComplete(HttpClient*, const HttpResponse* response) {
    if (!response) return;
    if (!response->succeeded) return console::log("error %s", response->error.c_str());

    // One string is reused for each picture. Assigning to it may move its buffer, so both globals
    // are set again afterwards, and a pointer taken earlier must not be used after the next
    // download.
    static auto* picture = new std::string;
    *picture = response->body;
    headImageData = picture->data();
    headImageDataLen = static_cast<int>(picture->size());

    const std::string path = FileUtils::getInstance()->getWritablePath() + response->request.tag;
    console::log("head fileName = %s ", path.c_str());
    FileUtils::writeFile(path, *picture);
}

std::string huxHeadImage() {
    // Must stay the path that `onDownloadComplete` builds from the tag. The file may not exist
    // yet.
    return FileUtils::getInstance()->getWritablePath() + kHeadImage;
}
