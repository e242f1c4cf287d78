/*
 * Runs a table of host calls twice, once against scripted answers and once with no host installed,
 * and compares what the host received, what came back and what was logged. Small helpers build the
 * rows of the table, each for one kind of call, so a row states only what sets it apart. The
 * fixture supplies the answers and collects console lines, while the error log is read back
 * through a file. A last test checks how the position and size of a native ad are scaled to
 * pixels.
 */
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
    // The helpers below fill this struct by position, so a field added, moved or removed here has
    // to be matched in all of them and in the one row that is written out by hand.
    std::function<HostValue()> call;
    std::optional<PackageTest::Call> reaches;  ///< Nothing for the calls that no host has a method for.
    HostValue answer;                          ///< What the call gives back, from the scripted answers.
    Lines logged;                              ///< When the method is there.
    Lines loggedWhenMissing;
    bool inErrorLog = false;  ///< Whether the missing method goes into the log files too.
    // Stays an empty HostValue unless a helper sets it, which is what a call without a result
    // yields in both tests.
    HostValue answerWhenMissing;
};

// Wraps a callable so that functions with and without a result fit the same field. The result
// keeps its type inside HostValue, and comparison counts that type: an int 0 does not equal an
// empty string.
template <class Function>
std::function<HostValue()> calls(Function function) {
    return [function] {
        // The choice has to be made at compile time, since a void result cannot be passed to
        // HostValue.
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return HostValue{};
        } else {
            return HostValue(function());
        }
    };
}

// These texts are compared whole with the console lines. Even the closing character counts: it is
// a fraction slash, not the ASCII one.
constexpr char kRun[] = "jni:运行⁄";
constexpr char kNotFound[] = "jni:未找到⁄";
constexpr char kDone[] = "jni-java 运行结束";

// Puts the class in front of a method that carries its JNI signature: "moreGame()V" becomes
// "AppActivity.moreGame()V" with no arguments. A method of another class has to be spelled out in
// its row.
PackageTest::Call to(const std::string& method, std::vector<HostValue> arguments = {}) {
    return {"AppActivity." + method, std::move(arguments)};
}

/// An analytics event, whose loss also goes into the log files.
template <class Function>
Case event(Function function, PackageTest::Call reaches, const char* missing) {
    return {calls(function), std::move(reaches), {}, {}, {missing}, true};
}

/// A call whose loss only the console hears of.
template <class Function>
Case plain(Function function, PackageTest::Call reaches, const char* missing, Lines logged = {}) {
    return {calls(function), std::move(reaches), {}, std::move(logged), {missing}};
}

/// A question: what the host answers comes back, and nothing comes back without a host.
template <class Function>
Case question(Function function, PackageTest::Call reaches, HostValue answer, HostValue none,
              const char* missing) {
    return {calls(function), std::move(reaches), std::move(answer), {}, {missing}, false, std::move(none)};
}

/// A question about ads or videos, whose every attempt is traced on the console.
template <class Function>
Case traced(Function function, PackageTest::Call reaches, HostValue answer = {}) {
    // An empty answer marks a call that returns nothing, so it must give nothing without a host
    // either. A question falls back to the number 0: canplayvedio gives 2 with the host and 0
    // without, playvedio gives an empty value both times.
    const bool asks = !std::holds_alternative<std::monostate>(answer);
    return {calls(function),
            std::move(reaches),
            answer,
            {kRun, kDone},
            {kNotFound, kDone},
            false,
            asks ? HostValue(0) : HostValue()};
}

/// A call that no host has a method for.
template <class Function>
Case none(Function function, HostValue answer = {}) {
    // The same answer is expected with and without a host, and no console line in either case.
    return {calls(function), std::nullopt, answer, {}, {}, false, answer};
}

// Builds the rows afresh for each test. Their order matters only for reading failures, as the
// traced number is the row's position counted from 0.
std::vector<Case> everyCall() {
    using SI = StatisticsIntegration;
    const std::string text = "(Ljava/lang/String;I)V";
    // Text, text, boolean and int, returning nothing. The number 7 travels as the text "7", so
    // only the boolean tells CalcStatistics (true) from CalcStatisticsStr (false).
    const std::string value = "(Ljava/lang/String;Ljava/lang/String;ZI)V";
    return {
        event([] { SI::SceneEnter("help", 120); }, to("startPage" + text, {"help"s, 120}), "startPage error"),
        event([] { SI::SceneExit("help", 121); }, to("endPage" + text, {"help"s, 121}), "endPage error"),
        event([] { SI::CountStatistics("opened", 120); }, to("countEvent" + text, {"opened"s, 120}),
              "countEvent error"),
        event([] { SI::ButtonClickStatistics("home/start", 120); },
              to("buttonEvent" + text, {"home/start"s, 120}), "buttonEvent error"),
        event([] { SI::CalcStatistics("shots", "many", 120); },
              to("commitEvent" + value, {"shots"s, "many"s, true, 120}), "commitEvent error"),
        event([] { SI::CalcStatistics("shots", 7, 120); },
              to("commitEvent" + value, {"shots"s, "7"s, true, 120}), "commitEvent error"),
        event([] { SI::CalcStatisticsStr("name", "7", 120); },
              to("commitEvent" + value, {"name"s, "7"s, false, 120}), "commitEvent error"),
        event([] { SI::LevelStart(12, 120); }, to("startLevel(II)V", {12, 120}), "startlevel error"),
        event([] { SI::LevelOver(12, true, 120); }, to("finishLevel(II)V", {12, 120}), "finishLevel error"),
        event([] { SI::LevelOver(12, false, 120); }, to("failLevel(II)V", {12, 120}), "failLevel error"),
        plain([] { SI::LevelStar(12, 3, 120); }, to("levelStar(III)V", {12, 3, 120}), "levelStar error"),
        plain([] { SI::LevelWinTime(12, 8, 120); }, to("levelWinTime(III)V", {12, 8, 120}),
              "levelWinTime error"),
        plain([] { SI::LevelFailTime(12, 1, 120); }, to("levelFailTime(III)V", {12, 1, 120}),
              "levelFailTime error"),
        plain([] { SI::LevelQuit(12, 120); }, to("quitLevel(II)V", {12, 120}), "quitLevel error"),
        plain([] { SI::fuhuo(12, 120); }, to("fuhuo(II)V", {12, 120}), "fuhuo error"),
        plain([] { SI::shootBallNumber(4, 5, 120); }, to("shootBallNumber(III)V", {4, 5, 120}),
              "shootBallNumber error"),
        plain([] { SI::appUpdate(1, 121); }, to("appUpdate(II)V", {1, 121}), "appUpdate error"),
        event([] { SI::PromoCode("ABC"); }, to("exchangeCode(Ljava/lang/String;)V", {"ABC"s}),
              "exchangeCode error"),

        plain(SystemFeature::GameExit, to("openQuitAlert()V"), "openQuitAlert error"),
        plain(SystemFeature::moreGame, to("moreGame()V"), "moreGame error"),
        question(SystemFeature::getPackageName, to("getPackName()Ljava/lang/String;"), "org.tavo"s, ""s,
                 "getPackName error"),
        question(SystemFeature::getChannelCode, to("getChannel()Ljava/lang/String;"), "shop"s, ""s,
                 "getChannel error"),
        question(SystemFeature::getVerCode, to("getVerCode()Ljava/lang/String;"), "17"s, ""s,
                 "getVerCode error"),

        plain(PlatformInterface::gotoRate, to("commentApp()V"), "commentApp error"),
        plain(PlatformInterface::openRankBoard, to("openRank()V"), "openRank error", {"openRank()"}),
        plain([] { PlatformInterface::reportScore(1500); }, to("submitscore(I)V", {1500}),
              "submitscore error", {"submitscore 1500"}),
        plain(PlatformInterface::CloseApp, to("CloseApp()V"), "CloseApp error"),
        plain(PlatformInterface::removeLaunchImage, {"LaunchImage.RemoveStartImage()V", {}},
              "Can not find method RemoveStartImage..."),
        plain([] { PlatformInterface::showBlackPanelMask(2); }, to("showBlackPanelMak(I)V", {2}),
              "showBlackPanelMak error"),
        none(PlatformInterface::shareGame),
        none(PlatformInterface::showSystemLoading),
        none(PlatformInterface::hideSystemLoading),

        plain(ADCall::hideFullAd, to("hideFullAd()V"), "hideFullAd error"),
        plain(ADCall::hideBanner, to("hideBanner()V"), "hideBanner error"),
        plain(ADCall::showBanner, to("showBanner()V"), "showBanner error"),
        traced(ADCall::playvedio, to("playVideo()V")),
        traced(ADCall::canplayvedio, to("canPlayVideo()I"), 2),
        {calls(ADCall::canPlayNativeAd),
         to("canPlayNativeAd()I"),
         3,
         {"jni:canPlayNativeAd run⁄", kDone},
         {"jni:canPlayNativeAd not fond⁄", kDone},
         false,
         0},
        plain([] { ADCall::playNativeAd(860, 489, 10, 20); }, to("playNativeAd(IIII)V", {860, 489, 10, 20}),
              "playNativeAd not fond"),
        // The usual size, with the corner truncated to whole pixels.
        plain(
            [] {
                // In the view used here the size goes out unscaled; 10.9 becomes 10, where
                // rounding would give 11.
                ADCall::playNativeAdAt({10.9f, 20});
            },
            to("playNativeAd(IIII)V", {860, 489, 10, 20}), "playNativeAd not fond"),
        plain(ADCall::hideNativeAd, to("nativeAdHide()V"), "nativeAdHide not fond"),
        plain([] { ADCall::showFullScreenADDirectly(1); }, to("showFullScreenADDirectly(I)V", {1}),
              "showFullScreenADDirectly error"),
        traced(ADCall::getNativeWithBanner, to("getNativeWithBanner()I"), 4),
        traced(ADCall::getNativeWithNgs, to("getNativeWithNgs()I"), 5),
        traced(ADCall::getDevAdSwitch, to("getDevAdSwitch()I"), 6),
        plain(ADCall::decAdClick, to("decAdClick()V"), "decAdClick not fond"),
        plain(ADCall::showFullPost, to("showFullPost()V"), "showFullPost error"),
        none([] { return RewardVideoAD::getInstance()->videoReady(); }, false),
    };
}

class HostCallsTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The keys are bare method names, without class or signature. The values must agree with
        // the answers in the table, such as 2 for canPlayVideo.
        m_Answers = {{"getPackName", "org.tavo"s}, {"getChannel", "shop"s}, {"getVerCode", "17"s},
                     {"canPlayVideo", 2},          {"canPlayNativeAd", 3},  {"getNativeWithBanner", 4},
                     {"getNativeWithNgs", 5},      {"getDevAdSwitch", 6}};
        // Copies each line, because a string_view does not own its text, and ignores the level.
        console::setSink([this](console::Level, std::string_view line) { m_Lines.emplace_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        console::setSink({});
        PackageTest::TearDown();
    }

    /// The messages that reached the log files' level "error" since the last look.
    Lines errorLog() {
        const std::string file = m_Folder + "errors";
        MemLogCache::printToFile(file, Commmon::LogFilterType::Error);
        // Must follow the printing, or the messages would be gone before they reach the file.
        // Without it, the next look would find the old messages again.
        MemLogCache::clear();
        Lines messages;
        // A file that cannot be read counts as one without messages.
        std::istringstream text(FileUtils::readFile(file).value_or(""));
        for (std::string line; std::getline(text, line);) {
            // "|error|", the time, a blank, the message and a blank.
            const std::size_t start = line.find(' ', line.find(' ') + 1) + 1;
            // The message begins after the second blank. With blanks at 7 and 13 in a line of 30
            // characters, it starts at 14 and has 15 characters, the closing blank left out.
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
        // Both records start empty for each row, so a surplus call or line fails the comparison
        // just as a lacking one does.
        m_Calls.clear();
        m_Lines.clear();
        EXPECT_EQ(test.call(), test.answer);
        // A row without a method expects that nothing at all reached the host.
        EXPECT_EQ(m_Calls, test.reaches ? std::vector{*test.reaches} : std::vector<Call>{});
        EXPECT_EQ(m_Lines, test.logged);
    }
    // One look after the loop is enough, as no row may leave an error while the host is there.
    EXPECT_EQ(errorLog(), Lines{});
}

TEST_F(HostCallsTest, AMissingMethodIsLoggedAndAnswersNothing) {
    // Comes after SetUp, so the scripted answers are still set but can no longer be reached.
    Host::install(nullptr);
    int index = 0;
    for (const Case& test : everyCall()) {
        SCOPED_TRACE(index++);
        m_Lines.clear();
        EXPECT_EQ(test.call(), test.answerWhenMissing);
        EXPECT_EQ(m_Lines, test.loggedWhenMissing);
        // Looked at within the loop, because each look empties the log and so ties the messages to
        // their own row.
        EXPECT_EQ(errorLog(), test.inErrorLog ? test.loggedWhenMissing : Lines{});
    }
}

TEST_F(HostCallsTest, TheNativeAdIsLaidOutInThePixelsOfTheFrame) {
    // 200 pixels for 80 points: 2.5 pixels a point.
    Director::getInstance()->getView()->setDesignResolutionSize({80, 80}, ResolutionPolicy::FixedHeight);
    // The size is scaled as well as the corner, and fractions are cut off: 860 gives 2150, 489
    // gives 1222.5 and so 1222, 10 gives 25, and 20.5 gives 51.25 and so 51.
    ADCall::playNativeAdAt({10, 20.5f});
    EXPECT_EQ(m_Calls, std::vector{to("playNativeAd(IIII)V", {2150, 1222, 25, 51})});
}
