#include <gmock/gmock.h>

#include <thread>
#include <tuple>

#include "BuildSettings.h"
#include "NetworkTest.h"
#include "common/Json.h"
#include "common/SQLiteHandler.h"
#include "data/DataSave.h"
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
    /// Hands the texts to the game on a thread of the hall's own, one after another, as the hall does.
    static void deliver(const std::vector<std::string>& texts) {
        std::thread hall([&] {
            for (const std::string& text : texts) pInvokeGameDelegate->processJson(text);
        });
        hall.join();
    }

    /// The kinds of request that have reached the hall so far.
    std::vector<std::string> sent() {
        std::vector<std::string> kinds;
        for (const Call& call : m_Calls) {
            if (call.method != "JniCommunicator.invokeXoGame(Ljava/lang/String;)V") continue;
            rapidjson::Document sent;
            EXPECT_TRUE(json::parse(sent, std::get<std::string>(call.arguments.at(0))));
            kinds.push_back(json::text(json::member(sent, "protocolName")));
        }
        return kinds;
    }

    /// The kinds of request that reached the hall, after the main thread has caught up.
    std::vector<std::string> requests() {
        step();
        return sent();
    }
};

struct HallText {
    const char* story;
    std::string text;
    std::vector<std::string> fromHall;  ///< The requests sent at once, on the hall's thread.
    std::vector<std::string> fromMain;  ///< Those handed to the main thread.
    std::string nick;                   ///< Of the player afterwards.
};

class HallTextTest : public HallTest, public testing::WithParamInterface<HallText> {};

INSTANTIATE_TEST_SUITE_P(
    , HallTextTest,
    testing::Values(
        HallText{"QuoteInNickname",
                 login(R"("resultCode":0,"openId":"7","nick":"say \"hi\"")"),
                 {"UploadLogRequest"},
                 {},
                 R"(say "hi")"},
        HallText{"EveryQuoteEscaped",
                 envelope("LoginTicketResponse", R"({"resultCode":0,"nick":"WW"})", 2),
                 {"UploadLogRequest"},
                 {},
                 "WW"},
        HallText{"NoResultCode", login(R"("nick":"WW")"), {}, {"LoginTicketRequest"}, ""},
        HallText{"FailedCode", login(R"("resultCode":3,"nick":"WW")"), {}, {"LoginTicketRequest"}, ""},
        HallText{"EmptyNickname", login(R"("resultCode":0,"nick":"")"), {}, {"LoginTicketRequest"}, ""},
        HallText{"OtherResponse", envelope("ShareResponse", R"({"resultCode":0,"nick":"WW"})"), {}, {}, ""},
        HallText{"EmptyName", envelope("", R"({"resultCode":0,"nick":"WW"})"), {}, {}, ""},
        HallText{"BareParameter", R"({"resultCode":0,"nick":"WW"})", {}, {}, ""},
        HallText{"NotJson", R"({"protocolName":"LoginTicketResponse",)", {}, {}, ""},
        HallText{"DeepNesting", std::string(1 << 20, '['), {}, {}, ""}),
    [](const auto& info) { return info.param.story; });

TEST_P(HallTextTest, OnlyAGoodLoginSwitchesThePlayerAndAFailedOneIsAskedAgain) {
    deliver({GetParam().text});
    EXPECT_EQ(sent(), GetParam().fromHall) << "before the main thread runs";
    std::vector<std::string> all = GetParam().fromHall;
    all.insert(all.end(), GetParam().fromMain.begin(), GetParam().fromMain.end());
    EXPECT_EQ(requests(), all);
    EXPECT_EQ(requests(), all) << "one retry for each failed login";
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

/// Level, stars and score of each row of the save.
using Progress = std::vector<std::tuple<int, int, int>>;

const Progress kDefaultPlayer{{1, 2, 500}, {2, 0, 0}};
const Progress kPlayer1{{1, 3, 900}, {2, 1, 300}, {3, 0, 0}};
const Progress kNewPlayer{{1, 0, 0}};  ///< With the first level open.

/// A save database in which the default player has won level 1 and "player-1" levels 1 and 2, opened
/// and read as at launch.
class HallSaveTest : public HallTest {
protected:
    void SetUp() override {
        HallTest::SetUp();
        write("data/orvalen_save.sqlite", "");
        DataSave::getInstance()->handleBeforeGameStart();
        ASSERT_TRUE(Common::SQLiteHandler::getInstance()->execSQL(
            "CREATE TABLE leveldata(userid TEXT, level INT, star INT, score INT, straightlose INT);"
            "INSERT INTO leveldata VALUES ('0', 1, 2, 500, 0), ('0', 2, 0, 0, 0),"
            " ('player-1', 1, 3, 900, 0), ('player-1', 2, 1, 300, 2), ('player-1', 3, 0, 0, 0);"));
        DataSave::getInstance()->loadData();
        ASSERT_EQ(progress(), kDefaultPlayer);
    }

    /// What the save holds for its current player.
    static Progress progress() {
        Progress rows;
        for (const auto& [level, row] : DataSave::getInstance()->m_LevelData)
            rows.emplace_back(level, row.star, row.score);
        return rows;
    }
};

struct HallLogins {
    const char* story;
    std::vector<std::string> texts;  ///< One after another, from the hall.
    Progress progress;               ///< What the save serves afterwards.
};

class HallLoginSaveTest : public HallSaveTest, public testing::WithParamInterface<HallLogins> {};

INSTANTIATE_TEST_SUITE_P(
    , HallLoginSaveTest,
    testing::Values(
        HallLogins{"KnownPlayer", {login(R"("resultCode":0,"openId":"player-1","nick":"WW")")}, kPlayer1},
        HallLogins{"NewPlayer",
                   {login(R"("resultCode":0,"openId":"player-1","nick":"WW")"),
                    login(R"("resultCode":0,"openId":"player-2","nick":"VV")")},
                   kNewPlayer},
        HallLogins{
            "FailedCode", {login(R"("resultCode":3,"openId":"player-1","nick":"WW")")}, kDefaultPlayer},
        HallLogins{
            "EmptyNickname", {login(R"("resultCode":0,"openId":"player-1","nick":"")")}, kDefaultPlayer},
        HallLogins{"FailureRightAfterAGoodLogin",
                   {login(R"("resultCode":0,"openId":"player-1","nick":"WW")"),
                    login(R"("resultCode":0,"openId":"player-2","nick":"")")},
                   kPlayer1}),
    [](const auto& info) { return info.param.story; });

TEST_P(HallLoginSaveTest, TheSaveServesThePlayerOfTheLastGoodLogin) {
    deliver(GetParam().texts);
    EXPECT_EQ(progress(), kDefaultPlayer) << "the save changes on the main thread only";
    step();
    EXPECT_EQ(progress(), GetParam().progress);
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
