#include <functional>
#include <optional>
#include <sstream>

#include "common/MemLogCache.h"
#include "engine/io/FileUtils.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"
#include "platform/RewardVideoAD.h"
#include "platform/StatisticsIntegration.h"
#include "platform/SystemFeature.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;
using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

/// One call of the game to its host, and what the host and the log see of it.
struct Case {
    std::function<HostValue()> call;
    std::optional<PackageTest::Call> reaches;  ///< Nothing for the calls that no host has a method for.
    HostValue answer;                          ///< What the call gives back, from the scripted answers.
    Lines logged;                              ///< When the method is there.
    Lines loggedWhenMissing;
    bool inErrorLog = false;  ///< Whether the missing method goes into the log files too.
    HostValue answerWhenMissing;
};

template <class Function>
std::function<HostValue()> calls(Function function) {
    return [function] {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return HostValue{};
        } else {
            return HostValue(function());
        }
    };
}

constexpr char kActivity[] = "AppActivity.";
constexpr char kRun[] = "jni:运行⁄";
constexpr char kNotFound[] = "jni:未找到⁄";
constexpr char kDone[] = "jni-java 运行结束";

PackageTest::Call to(const std::string& method, std::vector<HostValue> arguments = {}) {
    return {kActivity + method, std::move(arguments)};
}

std::vector<Case> everyCall() {
    using SI = StatisticsIntegration;
    const std::string textEvent = "(Ljava/lang/String;I)V";
    const std::string valueEvent = "(Ljava/lang/String;Ljava/lang/String;ZI)V";
    return {
        {calls([] { SI::SceneEnter("help", 120); }), to("startPage" + textEvent, {"help"s, 120}), {}, {},
         {"startPage error"}, true},
        {calls([] { SI::SceneExit("help", 121); }), to("endPage" + textEvent, {"help"s, 121}), {}, {},
         {"endPage error"}, true},
        {calls([] { SI::CountStatistics("opened", 120); }), to("countEvent" + textEvent, {"opened"s, 120}),
         {}, {}, {"countEvent error"}, true},
        {calls([] { SI::ButtonClickStatistics("home/start", 120); }),
         to("buttonEvent" + textEvent, {"home/start"s, 120}), {}, {}, {"buttonEvent error"}, true},
        {calls([] { SI::CalcStatistics("shots", "many", 120); }),
         to("commitEvent" + valueEvent, {"shots"s, "many"s, true, 120}), {}, {}, {"commitEvent error"}, true},
        {calls([] { SI::CalcStatistics("shots", 7, 120); }),
         to("commitEvent" + valueEvent, {"shots"s, "7"s, true, 120}), {}, {}, {"commitEvent error"}, true},
        {calls([] { SI::CalcStatisticsStr("name", "7", 120); }),
         to("commitEvent" + valueEvent, {"name"s, "7"s, false, 120}), {}, {}, {"commitEvent error"}, true},
        {calls([] { SI::LevelStart(12, 120); }), to("startLevel(II)V", {12, 120}), {}, {},
         {"startlevel error"}, true},
        {calls([] { SI::LevelOver(12, true, 120); }), to("finishLevel(II)V", {12, 120}), {}, {},
         {"finishLevel error"}, true},
        {calls([] { SI::LevelOver(12, false, 120); }), to("failLevel(II)V", {12, 120}), {}, {},
         {"failLevel error"}, true},
        {calls([] { SI::LevelStar(12, 3, 120); }), to("levelStar(III)V", {12, 3, 120}), {}, {},
         {"levelStar error"}},
        {calls([] { SI::LevelWinTime(12, 8, 120); }), to("levelWinTime(III)V", {12, 8, 120}), {}, {},
         {"levelWinTime error"}},
        {calls([] { SI::LevelFailTime(12, 1, 120); }), to("levelFailTime(III)V", {12, 1, 120}), {}, {},
         {"levelFailTime error"}},
        {calls([] { SI::LevelQuit(12, 120); }), to("quitLevel(II)V", {12, 120}), {}, {}, {"quitLevel error"}},
        {calls([] { SI::fuhuo(12, 120); }), to("fuhuo(II)V", {12, 120}), {}, {}, {"fuhuo error"}},
        {calls([] { SI::shootBallNumber(4, 5, 120); }), to("shootBallNumber(III)V", {4, 5, 120}), {}, {},
         {"shootBallNumber error"}},
        {calls([] { SI::appUpdate(1, 121); }), to("appUpdate(II)V", {1, 121}), {}, {}, {"appUpdate error"}},
        {calls([] { SI::PromoCode("ABC"); }), to("exchangeCode(Ljava/lang/String;)V", {"ABC"s}), {}, {},
         {"exchangeCode error"}, true},

        {calls(SystemFeature::GameExit), to("openQuitAlert()V"), {}, {}, {"openQuitAlert error"}},
        {calls(SystemFeature::moreGame), to("moreGame()V"), {}, {}, {"moreGame error"}},
        {calls(SystemFeature::getPackageName), to("getPackName()Ljava/lang/String;"), "org.tavo"s, {},
         {"getPackName error"}, false, ""s},
        {calls(SystemFeature::getChannelCode), to("getChannel()Ljava/lang/String;"), "shop"s, {},
         {"getChannel error"}, false, ""s},
        {calls(SystemFeature::getVerCode), to("getVerCode()Ljava/lang/String;"), "17"s, {},
         {"getVerCode error"}, false, ""s},

        {calls(PlatformInterface::gotoRate), to("commentApp()V"), {}, {}, {"commentApp error"}},
        {calls(PlatformInterface::openRankBoard), to("openRank()V"), {}, {"openRank()"}, {"openRank error"}},
        {calls([] { PlatformInterface::reportScore(1500); }), to("submitscore(I)V", {1500}), {},
         {"submitscore 1500"}, {"submitscore error"}},
        {calls(PlatformInterface::CloseApp), to("CloseApp()V"), {}, {}, {"CloseApp error"}},
        {calls(PlatformInterface::removeLaunchImage), PackageTest::Call{"LaunchImage.RemoveStartImage()V", {}},
         {}, {}, {"Can not find method RemoveStartImage..."}},
        {calls([] { PlatformInterface::showBlackPanelMask(2); }), to("showBlackPanelMak(I)V", {2}), {}, {},
         {"showBlackPanelMak error"}},
        {calls(PlatformInterface::shareGame), std::nullopt},
        {calls(PlatformInterface::showSystemLoading), std::nullopt},
        {calls(PlatformInterface::hideSystemLoading), std::nullopt},

        {calls(ADCall::hideFullAd), to("hideFullAd()V"), {}, {}, {"hideFullAd error"}},
        {calls(ADCall::hideBanner), to("hideBanner()V"), {}, {}, {"hideBanner error"}},
        {calls(ADCall::showBanner), to("showBanner()V"), {}, {}, {"showBanner error"}},
        {calls(ADCall::playvedio), to("playVideo()V"), {}, {kRun, kDone}, {kNotFound, kDone}},
        {calls(ADCall::canplayvedio), to("canPlayVideo()I"), 2, {kRun, kDone}, {kNotFound, kDone}, false, 0},
        {calls(ADCall::canPlayNativeAd), to("canPlayNativeAd()I"), 3,
         {"jni:canPlayNativeAd run⁄", kDone}, {"jni:canPlayNativeAd not fond⁄", kDone}, false, 0},
        {calls([] { ADCall::playNativeAd(860, 489, 10, 20); }), to("playNativeAd(IIII)V", {860, 489, 10, 20}),
         {}, {}, {"playNativeAd not fond"}},
        {calls([] { ADCall::playNativeAdAt({10.9f, 20}); }), to("playNativeAd(IIII)V", {860, 489, 10, 20}),
         {}, {}, {"playNativeAd not fond"}},
        {calls(ADCall::hideNativeAd), to("nativeAdHide()V"), {}, {}, {"nativeAdHide not fond"}},
        {calls([] { ADCall::showFullScreenADDirectly(1); }), to("showFullScreenADDirectly(I)V", {1}), {}, {},
         {"showFullScreenADDirectly error"}},
        {calls(ADCall::getNativeWithBanner), to("getNativeWithBanner()I"), 4, {kRun, kDone},
         {kNotFound, kDone}, false, 0},
        {calls(ADCall::getNativeWithNgs), to("getNativeWithNgs()I"), 5, {kRun, kDone}, {kNotFound, kDone},
         false, 0},
        {calls(ADCall::getDevAdSwitch), to("getDevAdSwitch()I"), 6, {kRun, kDone}, {kNotFound, kDone}, false,
         0},
        {calls(ADCall::decAdClick), to("decAdClick()V"), {}, {}, {"decAdClick not fond"}},
        {calls(ADCall::showFullPost), to("showFullPost()V"), {}, {}, {"showFullPost error"}},
        {calls([] { return RewardVideoAD::getInstance()->videoReady(); }), std::nullopt, false, {}, {}, false,
         false},
    };
}

class HostCallsTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        m_Answers = {{"getPackName", "org.tavo"s}, {"getChannel", "shop"s}, {"getVerCode", "17"s},
                     {"canPlayVideo", 2},          {"canPlayNativeAd", 3},   {"getNativeWithBanner", 4},
                     {"getNativeWithNgs", 5},      {"getDevAdSwitch", 6}};
        console::setSink([this](console::Level, std::string_view line) { m_Lines.emplace_back(line); });
    }

    void TearDown() override {
        console::setSink({});
        PackageTest::TearDown();
    }

    /// The messages that reached the log files' level "error" since the last look.
    Lines errorLog() {
        const std::string file = m_Folder + "errors";
        MemLogCache::printToFile(file, Commmon::LogFilterType::Error);
        MemLogCache::clear();
        Lines messages;
        std::istringstream text(FileUtils::readFile(file));
        for (std::string line; std::getline(text, line);) {
            // "|error|", the time, a blank, the message and a blank.
            const std::size_t start = line.find(' ', line.find(' ') + 1) + 1;
            messages.push_back(line.substr(start, line.size() - start - 1));
        }
        return messages;
    }

    Lines m_Lines;
};

}  // namespace

TEST_F(HostCallsTest, EachCallReachesItsMethodWithItsArguments) {
    int index = 0;
    for (const Case& test : everyCall()) {
        SCOPED_TRACE(index++);
        m_Calls.clear();
        m_Lines.clear();
        EXPECT_EQ(test.call(), test.answer);
        EXPECT_EQ(m_Calls, test.reaches ? std::vector{*test.reaches} : std::vector<Call>{});
        EXPECT_EQ(m_Lines, test.logged);
    }
    EXPECT_EQ(errorLog(), Lines{});
}

TEST_F(HostCallsTest, AMissingMethodIsLoggedAndAnswersNothing) {
    Host::install(nullptr);
    int index = 0;
    for (const Case& test : everyCall()) {
        SCOPED_TRACE(index++);
        m_Lines.clear();
        EXPECT_EQ(test.call(), test.answerWhenMissing);
        EXPECT_EQ(m_Lines, test.loggedWhenMissing);
        EXPECT_EQ(errorLog(), test.inErrorLog ? test.loggedWhenMissing : Lines{});
    }
}
