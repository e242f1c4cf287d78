#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "NetworkTest.h"
#include "common/Json.h"
#include "platform/hall/HallRequests.h"
#include "platform/hall/InvokeGameDelegate.h"

using namespace vorla;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The parameter as a JSON string, with its quotes escaped `layers` times.
std::string envelope(const std::string& name, std::string parameter, int layers = 1) {
    while (layers-- > 0) {
        std::string escaped;
        for (const char c : parameter) {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
        parameter = escaped;
    }
    return R"({"protocolName":")" + name + R"(","protocolParam":")" + parameter +
           R"(","protocolVersion":"1.6"})";
}

std::string login(const std::string& members) {
    return envelope("LoginTicketResponse", "{" + members + "}");
}

}  // namespace

class HallTest : public NetworkTest {
protected:
    /// The kinds of request that reached the hall, after the main thread has caught up.
    std::vector<std::string> requests() {
        step();
        std::vector<std::string> kinds;
        for (const Call& call : m_Calls) {
            if (call.method != "JniCommunicator.invokeXoGame(Ljava/lang/String;)V") continue;
            rapidjson::Document sent;
            EXPECT_TRUE(json::parse(sent, std::get<std::string>(call.arguments.at(0))));
            kinds.push_back(json::text(json::member(sent, "protocolName")));
        }
        return kinds;
    }
};

struct HallText {
    const char* story;
    std::string text;
    std::vector<std::string> requests;
    std::string nick;  ///< Of the player afterwards.
};

class HallTextTest : public HallTest, public testing::WithParamInterface<HallText> {};

INSTANTIATE_TEST_SUITE_P(
    , HallTextTest,
    testing::Values(
        HallText{"QuoteInNickname",
                 login(R"("resultCode":0,"openId":"7","nick":"say \"hi\"")"),
                 {"UploadLogRequest"},
                 R"(say "hi")"},
        HallText{"EveryQuoteEscaped",
                 envelope("LoginTicketResponse", R"({"resultCode":0,"nick":"WW"})", 2),
                 {"UploadLogRequest"},
                 "WW"},
        HallText{"NoResultCode", login(R"("nick":"WW")"), {"LoginTicketRequest"}, ""},
        HallText{"FailedCode", login(R"("resultCode":3,"nick":"WW")"), {"LoginTicketRequest"}, ""},
        HallText{"EmptyNickname", login(R"("resultCode":0,"nick":"")"), {"LoginTicketRequest"}, ""},
        HallText{"OtherResponse", envelope("ShareResponse", R"({"resultCode":0,"nick":"WW"})"), {}, ""},
        HallText{"EmptyName", envelope("", R"({"resultCode":0,"nick":"WW"})"), {}, ""},
        HallText{"BareParameter", R"({"resultCode":0,"nick":"WW"})", {}, ""},
        HallText{"NotJson", R"({"protocolName":"LoginTicketResponse",)", {}, ""},
        HallText{"DeepNesting", std::string(1 << 20, '['), {}, ""}),
    [](const auto& info) { return info.param.story; });

TEST_P(HallTextTest, OnlyAGoodLoginSwitchesThePlayerAndAFailedOneIsAskedAgain) {
    pInvokeGameDelegate->processJson(GetParam().text);
    EXPECT_EQ(requests(), GetParam().requests);
    EXPECT_EQ(g_userInfo.nick, GetParam().nick);
}

TEST_F(HallTest, ALaterLoginKeepsWhatItLeavesOut) {
    pInvokeGameDelegate->processJson(login(R"("resultCode":0,"openId":"1","nick":"WW","gender":"f")"));
    pInvokeGameDelegate->processJson(login(R"("resultCode":0,"openId":"2")"));
    EXPECT_EQ(requests(), (std::vector<std::string>{"UploadLogRequest", "UploadLogRequest"}));
    EXPECT_EQ(g_userInfo.openId, "2");
    EXPECT_EQ(g_userInfo.nick, "WW");
    EXPECT_EQ(g_userInfo.gender, "f");
}

TEST_F(HallTest, NoTokenReachesTheLog) {
    const std::string tokens = R"("openKey":"SECRET-KEY","payToken":"SECRET-PAY")";
    for (
        const std::string& text : std::vector<std::string>{
            login(R"("resultCode":0,"nick":"WW",)" + tokens), login(R"("resultCode":1,)" + tokens),
            envelope("LoginTicketResponse", "{" + tokens + "}", 2),
            envelope("LoginTicketResponse", "{" + tokens + "}", 3),
            R"({"protocolName":"LoginTicketResponse","protocolParam":"{\"open\u004bey\":\"SECRET-KEY\",\"payToken\":)"
            R"( \"SECRET-PAY)",
            R"({"openKey" : "SECRET-KEY", "payToken":"SECRET-PAY)"}) {
        pInvokeGameDelegate->processJson(text);
    }
    requests();
    ASSERT_THAT(log(), testing::Contains(HasSubstr("DebugLog_XoGame_processJson")));
    EXPECT_THAT(log(), testing::Each(Not(HasSubstr("SECRET"))));
}

TEST_F(HallTest, TheHeadPictureIsKeptInMemoryAndInItsFile) {
    m_Server.serve("/head.png", std::string("\x89PNG\0picture", 12));
    pInvokeGameDelegate->processJson(
        login(R"("resultCode":0,"nick":"WW","headUrl":")" + m_Server.url("/head.png") + "\""));
    ASSERT_TRUE(stepUntil([] { return headImageDataLen > 0; }));
    EXPECT_EQ(std::string(headImageData, headImageDataLen), std::string("\x89PNG\0picture", 12));
    EXPECT_EQ(FileUtils::readFile(huxHeadImage()), std::string("\x89PNG\0picture", 12));

    // A failed download is logged, and leaves the picture as it was.
    pInvokeGameDelegate->processJson(
        login(R"("resultCode":0,"headUrl":")" + m_Server.url("/gone.png") + "\""));
    ASSERT_TRUE(stepUntil([&] { return logged("error "); }));
    EXPECT_EQ(std::string(headImageData, headImageDataLen), std::string("\x89PNG\0picture", 12));
    EXPECT_EQ(FileUtils::readFile(huxHeadImage()), std::string("\x89PNG\0picture", 12));
}

TEST_F(HallTest, TheTestLoginLogsInTheSamplePlayer) {
    loginTest();
    EXPECT_EQ(requests(), std::vector<std::string>{"UploadLogRequest"});
    EXPECT_EQ(g_userInfo.nick, "WW");
    EXPECT_EQ(g_userInfo.openId.size(), 32u);
}

TEST_F(HallTest, RequestsTravelAsCompactEnvelopes) {
    huxLogin();
    huxShareApp("Tavo", "Roll on", "http://icon");
    huxShareScore("/tmp/score.png");
    huxShowLauncher();

    const auto sent = [](const std::string& name, const std::string& parameter) {
        return Call{"JniCommunicator.invokeXoGame(Ljava/lang/String;)V",
                    {R"({"protocolName":")" + name + R"(","protocolParam":")" + parameter +
                     R"(","protocolVersion":"1.6"})"}};
    };
    EXPECT_EQ(m_Calls,
              (std::vector{
                  sent("LoginTicketRequest",
                       R"({\"gameType\":\"VORLA\",\"ticketType\":\"OPEN_ID\",\"loginType\":0})"),
                  sent("ShareRequest",
                       R"({\"title\":\"Tavo\",\"summary\":\"Roll on\",\"iconUrl\":\"http://icon\",)"
                       R"(\"targetUrl\":\")" +
                           std::string(BuildSettings::kShareSite) +
                           R"(/m_gameshare/8000441.html\",\"sharePlatform\":0,\"shareContent\":0})"),
                  sent("ShareRequest", R"({\"localPicUrl\":\"/tmp/score.png\",\"localPicTip\":\"分数分享\",)"
                                       R"(\"sharePlatform\":0,\"shareContent\":1})"),
                  sent("LauncherRequest", R"({\"actionId\":1,\"gameType\":\"VORLA\"})")}));
    EXPECT_TRUE(logged("DebugLog_XoGame_LoginTicketRequest:{"));
    EXPECT_TRUE(logged("DebugLog_XoGame_ShareApp:{"));
    EXPECT_TRUE(logged("DebugLog_XoGame_ShareScore:{"));
    EXPECT_TRUE(logged("DebugLog_XoGame_LauncherRequest:{"));
}
