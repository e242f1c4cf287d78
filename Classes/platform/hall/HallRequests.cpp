/*
 * Turns the game's requests into JSON envelopes and passes them as text to a static method of the
 * Java host. A request's members first become a text of their own, which `send` wraps in an
 * envelope, logs and hands over. Nothing is returned or awaited here; the hall's answers come in
 * through `processJson` of the delegate. The test login skips the host and gives that same method
 * a ready-made response.
 */
#include "platform/hall/HallRequests.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "BuildSettings.h"
#include "engine/core/Console.h"
#include "engine/host/Host.h"
#include "platform/hall/InvokeGameDelegate.h"
#include "platform/hall/JsonObject.h"

using namespace vorla;

namespace {

constexpr char kCommunicator[] = "com/dravonic/xogame/decompressiongame/protocol/JniCommunicator";

constexpr char kSampleLogin[] =
    R"({"channel":"1_1","entrance":"0","env":4,"gender":"男",)"
    R"("hallVersion":"com.dravonic.xogame_60691_-100_0","headUrl":"https://hall.tavo.invalid/avatar",)"
    R"("launchType":0,"loginType":1,"nick":"WW","openId":"0123456789abcdef0123456789abcdef",)"
    R"("openKey":"00000000000000000000000000000000","payToken":"00000000000000000000000000000000",)"
    R"("pf":"desktop_m_xo-2001-android-2011","pfKey":"pfKey","unionId":"NULL","resultCode":0,"resultMsg":" "})";

// The parameter goes in as a string, not as a nested object, so the writer escapes its quotes:
// {"a":1} is stored as "{\"a\":1}". Whoever reads the envelope has to parse twice.
std::string envelopeOf(const std::string& protocolName, const std::string& parameter) {
    return jsonToString(hall::object(
        {{"protocolName", protocolName}, {"protocolParam", parameter}, {"protocolVersion", "1.6"}}));
}

// The label serves the log alone. It tells the two kinds of share apart, since both go out as
// "ShareRequest".
void send(const char* protocolName, const char* logLabel, std::initializer_list<hall::Member> parameter) {
    const std::string envelope = toXoGameRequest(protocolName, jsonToString(hall::object(parameter)));
    console::log("DebugLog_XoGame_%s:%s", logLabel, envelope.c_str());
    invokeXoGame(envelope.c_str());
}

}  // namespace

std::string jsonToString(const rapidjson::Value& json) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    json.Accept(writer);
    // The writer escapes control characters, a zero byte included, so reading up to the terminator
    // cannot cut the text short.
    return text.GetString();
}

std::string toXoGameRequest(const std::string& protocolName, const std::string& parameter) {
    std::string envelope = envelopeOf(protocolName, parameter);
    console::log("Zandor Json %s ", envelope.c_str());
    return envelope;
}

void invokeXoGame(const char* envelope) {
    // Without the Java method the request is dropped silently, and callers get no sign of it.
    if (const auto invoke =
            Host::current().findStatic(kCommunicator, "invokeXoGame", "(Ljava/lang/String;)V"))
        invoke({std::string(envelope)});
}

void huxLogin() {
    if (IS_TEST_LOCAL_TICKET) return loginTest();
    send("LoginTicketRequest", "LoginTicketRequest",
         {{"gameType", hall::kGameType}, {"ticketType", "OPEN_ID"}, {"loginType", 0}});
}

void loginTest() {
    // Runs the whole login path on the calling thread. The sample passes as a success because its
    // `resultCode` is 0 and its `nick` is not empty.
    pInvokeGameDelegate->processJson(envelopeOf("LoginTicketResponse", kSampleLogin));
}

void huxShareApp(const std::string& title, const std::string& summary, const std::string& iconUrl) {
    send("ShareRequest", "ShareApp",
         {{"title", title},
          {"summary", summary},
          {"iconUrl", iconUrl},
          {"targetUrl", format("%s/m_gameshare/%d.html", BuildSettings::kShareSite, hall::kGameId)},
          {"sharePlatform", 0},
          {"shareContent", 0}});
}

void huxShareScore(const std::string& picturePath) {
    send("ShareRequest", "ShareScore",
         {{"localPicUrl", picturePath},
          {"localPicTip", "分数分享"},
          {"sharePlatform", 0},
          {"shareContent", 1}});
}

void huxShowLauncher() {
    send("LauncherRequest", "LauncherRequest", {{"actionId", 1}, {"gameType", hall::kGameType}});
}
