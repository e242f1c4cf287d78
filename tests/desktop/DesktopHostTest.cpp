/*
 * Calls the game's platform functions against a desktop host that records message boxes, then
 * checks what they leave behind: console lines, recorded boxes and SDL quit events. The fixture
 * installs the host, hooks the console sink and starts SDL's event queue before each test, and
 * undoes this in reverse order afterwards. The first test runs the calls that must pass in
 * silence, the second those that open a box or ask to quit.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "desktop/DesktopHost.h"
#include "engine/core/Console.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"
#include "platform/StatisticsIntegration.h"
#include "platform/SystemFeature.h"

using namespace vorla;
using namespace Common;

namespace {

/// The desktop's answers, with the message boxes written down instead of shown.
struct QuietDesktop : desktop::DesktopHost {
    void showMessageBox(const std::string&, const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        auto host = std::make_unique<QuietDesktop>();
        // The raw pointer has to be taken before the move, since install() takes over ownership.
        // It is good only until TearDown installs null.
        m_Host = host.get();
        Host::install(std::move(host));
        // The sink captures the fixture, so TearDown must remove it before the fixture goes. Each
        // line is copied into a string because the view may not outlast the call.
        console::setSink([this](console::Level, std::string_view line) { m_Lines.emplace_back(line); });
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    }

    void TearDown() override {
        SDL_Quit();
        console::setSink({});
        Host::install(nullptr);
    }

    static bool quitRequested() {
        SDL_Event event;
        // SDL_GETEVENT takes the event out of the queue, so one quit is counted once. The type
        // range leaves other events queued, and an SDL error (-1) reads as no quit.
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1;
    }

    QuietDesktop* m_Host = nullptr;
    std::vector<std::string> m_Lines;
};

}  // namespace

// The quit question is left out: it waits for the player.
TEST_F(DesktopHostTest, EveryHostCallIsAnsweredWithoutAComplaint) {
    using SI = StatisticsIntegration;
    // Functions without parameters are listed by name; the others are wrapped to fix their
    // arguments.
    const std::vector<std::function<void()>> calls = {
        [] { SI::SceneEnter("help", 120); },
        [] { SI::SceneExit("help", 120); },
        [] { SI::CountStatistics("a", 120); },
        [] { SI::ButtonClickStatistics("a/b", 120); },
        [] { SI::CalcStatistics("a", 7, 120); },
        [] { SI::CalcStatisticsStr("a", "b", 120); },
        [] { SI::LevelStart(1, 120); },
        [] { SI::LevelOver(1, true, 120); },
        [] { SI::LevelOver(1, false, 120); },
        [] { SI::LevelStar(1, 3, 120); },
        [] { SI::LevelWinTime(1, 2, 120); },
        [] { SI::LevelFailTime(1, 2, 120); },
        [] { SI::LevelQuit(1, 120); },
        [] { SI::fuhuo(1, 120); },
        [] { SI::shootBallNumber(1, 2, 120); },
        [] { SI::appUpdate(1, 120); },
        [] { SI::PromoCode("a"); },
        SystemFeature::moreGame,
        [] { PlatformInterface::reportScore(10); },
        PlatformInterface::removeLaunchImage,
        [] { PlatformInterface::showBlackPanelMask(1); },
        ADCall::hideFullAd,
        ADCall::hideBanner,
        ADCall::showBanner,
        ADCall::playvedio,
        [] { ADCall::playNativeAd(1, 2, 3, 4); },
        ADCall::hideNativeAd,
        [] { ADCall::showFullScreenADDirectly(0); },
        ADCall::decAdClick,
        ADCall::showFullPost,
    };
    for (const auto& call : calls) call();

    EXPECT_EQ(ADCall::canplayvedio(), 0);
    EXPECT_EQ(ADCall::canPlayNativeAd(), 0);
    EXPECT_EQ(ADCall::getNativeWithBanner(), 0);
    EXPECT_EQ(ADCall::getNativeWithNgs(), 0);
    EXPECT_EQ(ADCall::getDevAdSwitch(), 0);
    EXPECT_FALSE(SystemFeature::getPackageName().empty());
    EXPECT_FALSE(SystemFeature::getChannelCode().empty());
    EXPECT_FALSE(SystemFeature::getVerCode().empty());

    // Ordinary log lines are allowed. Only lines holding one of these fragments, matched
    // case-sensitively, fail the test, and the line is printed with the failure.
    for (const std::string& line : m_Lines) {
        EXPECT_EQ(line.find("error"), line.npos) << line;
        EXPECT_EQ(line.find("not fond"), line.npos) << line;
        EXPECT_EQ(line.find("未找到"), line.npos) << line;
    }
    EXPECT_TRUE(m_Host->shown.empty());
    EXPECT_FALSE(quitRequested());
}

TEST_F(DesktopHostTest, TheRankBoardAndStorePageAreExplainedAndClosingQuits) {
    PlatformInterface::openRankBoard();
    PlatformInterface::gotoRate();
    // Must be an ASSERT: with fewer boxes the lines below would index past the end.
    ASSERT_EQ(m_Host->shown.size(), 2u);
    EXPECT_NE(m_Host->shown[0].find("rank board"), std::string::npos);
    EXPECT_NE(m_Host->shown[1].find("store page"), std::string::npos);
    // Shows that the queue is still empty, so the quit found below can only come from CloseApp.
    EXPECT_FALSE(quitRequested());

    PlatformInterface::CloseApp();
    EXPECT_TRUE(quitRequested());
}
