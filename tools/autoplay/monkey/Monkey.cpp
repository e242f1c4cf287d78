#include "monkey/Monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "data/Level.h"
#include "engine/host/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "game/GameState.h"
#include "harness/Harness.h"
#include "monkey/Progress.h"
#include "monkey/Screens.h"
#include "player/Player.h"

using namespace vorla;

namespace {

/// A screen that stays the same for longer than this, in frames, is suspect.
constexpr std::uint64_t kPatience = 10 * 60 * Harness::kFramesPerSecond;
/// A wait that lets a level's chains roll into the hole.
constexpr int kLongestWait = 90 * Harness::kFramesPerSecond;
/// Back presses, a second apart, that may leave a suspect screen before it counts as a dead end.
constexpr int kBackProbes = 5;
/// How often the screens are looked at during a wait, in frames: often enough to see a short panel.
constexpr int kLookEvery = 10;
/// Events in a stretch.
constexpr int kShortestStretch = 100;
constexpr int kLongestStretch = 600;

enum class Kind { Tap, TapWidget, Drag, Wait, Back, Home, Background };

/// Weights of the kinds, in the order above. Touchable widgets are aimed at, since random points rarely
/// hit one.
constexpr double kWanderingWeights[] = {30, 34, 15, 15, 3, 1.5, 1.5};
/// On the way to a level that is to be won or lost.
constexpr double kHeadingWeights[] = {10, 70, 5, 10, 3, 1, 1};
/// In a level that is being won or lost: mostly waits, in which the chains roll and the player aims, and
/// seldom anything that pauses.
constexpr double kPlayingWeights[] = {2, 1, 1, 95, 0.3, 0.2, 0.5};

/// What a stretch is for.
enum class Plan { Wander, Win, Lose };

struct Target {
    Node* node;
    const Node* layer;  ///< The nearest layer that holds it.
};

/// The visible widgets that take touches and whose middle is on the screen, from the back to the front,
/// as a finger finds buttons, switches and pages.
std::vector<Target> touchableWidgets() {
    const Rect screen{{}, Director::getInstance()->getWinSize()};
    std::vector<Target> targets;
    const std::function<void(Node&, const Node*)> walk = [&](Node& node, const Node* layer) {
        if (!node.isVisible()) return;
        if (dynamic_cast<Layer*>(&node)) layer = &node;
        const auto* widget = dynamic_cast<ui::Widget*>(&node);
        if (widget && widget->isTouchEnabled() && screen.contains(Harness::centerOf(node)))
            targets.push_back({&node, layer});
        for (Node* child : node.getChildren()) walk(*child, layer);
    };
    if (Scene* scene = Director::getInstance()->getRunningScene()) walk(*scene, scene);
    return targets;
}

/// The start button, a chapter that is open, or a level card without a lock: what a player who wants
/// to play looks for.
bool leadsTowardLevel(const Node& widget) {
    const std::string& name = widget.getName();
    if (name == "btn_T_play") return true;
    if (name == "levelBtn") return !widget.getChildByName("lockSprite");
    // An open chapter is named by its first and last levels.
    int first = 0, last = 0;
    char rest = 0;
    return std::sscanf(name.c_str(), "%d_%d%c", &first, &last, &rest) == 2;
}

bool isPlaying() {
    return Harness::isShowing("GameScene") && GameScene::shared() &&
           (gameState == GameState::RouteFlash || gameState == GameState::Playing);
}

class Monkey {
public:
    Monkey(std::uint32_t seed, RecordingHost& host) : m_Random(seed), m_Host(host) {
        m_Report.reached.resize(screenKinds().size());
    }

    MonkeyReport run(std::uint64_t events) {
        noteScreen();
        for (; m_Report.events < events; ++m_Report.events) {
            if (--m_StretchLeft <= 0) startStretch();
            if (m_Progress && Harness::isShowing("UIHomeScene") && hasChapterList()) {
                prepareProgress(*std::exchange(m_Progress, std::nullopt), m_Random);
                ++m_Report.preparedSaves;
            }
            send(chooseKind());
            if (noteScreen()) continue;
            if (m_Report.frames - m_ChangedAt > kPatience && !backLeaves())
                throw std::runtime_error("dead end after " + std::to_string(m_Report.events) +
                                         " events: " + m_Screen);
        }
        return m_Report;
    }

private:
    void startStretch() {
        m_StretchLeft = between(kShortestStretch, kLongestStretch);
        m_Plan = static_cast<Plan>(between(0, 2));
        // A revive is offered only while the host has a video ready.
        const bool videoReady = m_Plan == Plan::Lose || between(0, 1) == 0;
        m_Host.answer("canPlayVideo", videoReady ? 1 : 0);
        m_Progress.reset();
        if (between(0, 1) == 0) m_Progress = static_cast<Progress>(between(0, 3));
    }

    Kind chooseKind() {
        // While a bar fills, there is little else to do.
        constexpr int kWaitWhileLoadingOdds = 5;
        if (m_Loading && between(0, kWaitWhileLoadingOdds) > 0) return Kind::Wait;
        if (m_Plan == Plan::Wander) return static_cast<Kind>(m_WanderingKinds(m_Random));
        return static_cast<Kind>(isPlaying() ? m_PlayingKinds(m_Random) : m_HeadingKinds(m_Random));
    }

    static bool hasChapterList() { return !Level::getInstance()->m_MapChapterInfo.empty(); }

    void send(Kind kind) {
        switch (kind) {
            case Kind::Tap: touch(randomPoint(), randomPoint(), false); break;
            case Kind::TapWidget: tapWidget(); break;
            case Kind::Drag: touch(randomPoint(), randomPoint(), true); break;
            case Kind::Wait: wait(); break;
            case Kind::Back: key(KeyCode::Back); break;
            case Kind::Home: key(KeyCode::Home); break;
            case Kind::Background: switchToBackground(); break;
        }
    }

    /// Mostly a moment; now and then long enough for a level to run its course.
    void wait() {
        constexpr int kLongWaitOdds = 10;
        const bool mayBeLong = m_Plan == Plan::Wander || isPlaying();
        step(mayBeLong && between(0, kLongWaitOdds) == 0 ? between(1, kLongestWait)
                                                         : between(1, 2 * Harness::kFramesPerSecond));
    }

    void touch(Vec2 from, Vec2 to, bool moves) {
        EventDispatcher* input = EventDispatcher::getInstance();
        m_Touching = true;
        input->dispatchTouch(TouchPhase::Began, from);
        step(between(0, 3));
        if (moves) {
            const int moveCount = between(1, 20);
            for (int move = 1; move <= moveCount; ++move) {
                input->dispatchTouch(TouchPhase::Moved, from + (to - from) * (float(move) / moveCount));
                step(1);
            }
        } else {
            to = from;
        }
        // Now and then the host takes a touch away instead of ending it.
        input->dispatchTouch(between(0, 20) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, to);
        m_Touching = false;
        step(1);
    }

    /// Often one in the front layer, since a dialog in front takes every touch. On the way to a level,
    /// mostly one that leads on, wherever it lies, and otherwise one in the front layer.
    void tapWidget() {
        std::vector<Target> targets = touchableWidgets();
        if (targets.empty()) return touch(randomPoint(), {}, false);
        std::vector<Target> ways;
        if (m_Plan != Plan::Wander && between(0, 3) > 0)
            std::ranges::copy_if(targets, std::back_inserter(ways),
                                 [](const Target& target) { return leadsTowardLevel(*target.node); });
        if (!ways.empty()) {
            targets = std::move(ways);
        } else if (m_Plan != Plan::Wander || between(0, 1) == 0) {
            const Node* front = targets.back().layer;
            std::erase_if(targets, [&](const Target& target) { return target.layer != front; });
        }
        const Node& target = *targets[static_cast<std::size_t>(between(0, int(targets.size()) - 1))].node;
        const Vec2 center = Harness::centerOf(target);
        touch(center, center, false);
    }

    void key(KeyCode code) {
        EventDispatcher::getInstance()->dispatchKey(code);
        step(1);
        // The title screen asks the host, which shows the question itself.
        const std::size_t questions = m_Host.callsOf("openQuitAlert").size();
        m_Report.reached[quitQuestion()] += static_cast<int>(questions - m_QuitQuestions);
        m_QuitQuestions = questions;
    }

    void switchToBackground() {
        Application::getInstance()->applicationDidEnterBackground();
        step(between(1, 10));  // Nothing moves meanwhile.
        Application::getInstance()->applicationWillEnterForeground();
        step(1);
    }

    /// Whether the back key changes the screen within a few tries.
    bool backLeaves() {
        for (int probe = 0; probe < kBackProbes; ++probe) {
            key(KeyCode::Back);
            step(Harness::kFramesPerSecond);
            if (noteScreen()) return true;
        }
        return false;
    }

    /// True if the screen changed.
    bool noteScreen() {
        noteShown();
        std::string screen = describeScreen();
        if (screen == m_Screen) return false;
        m_Screen = std::move(screen);
        m_Loading = m_Screen.find(" UILoading") != std::string::npos;
        m_ChangedAt = m_Report.frames;
        return true;
    }

    /// Counts each screen that has come into view since the last look.
    void noteShown() {
        const ShownScreens shown = shownScreens();
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (shown[index] && !m_Shown[index]) ++m_Report.reached[index];
        }
        m_Shown = shown;
    }

    void step(int frames) {
        for (; frames > 0; --frames) {
            if (Director::getInstance()->isAnimating()) ++m_Report.frames;
            if (m_Plan == Plan::Win && !m_Touching) aim();
            Harness::step();
            if (m_Report.frames % kLookEvery == 0) noteShown();
            // Pictures load on another thread, which needs real time.
            if (m_Loading) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    /// Lets the expert player act in the level being played; it needs to watch every frame.
    void aim() {
        const GameScene* scene = GameScene::shared();
        if (!scene || !Harness::isShowing("GameScene")) {
            m_Player.reset();
            return;
        }
        if (!m_Player || m_PlayerScene != scene) m_Player.emplace(*scene, Skill::Expert, m_Random());
        m_PlayerScene = scene;
        m_Player->act();
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }

    Vec2 randomPoint() {
        const Size size = Director::getInstance()->getWinSize();
        return {std::uniform_real_distribution(0.0f, size.width)(m_Random),
                std::uniform_real_distribution(0.0f, size.height)(m_Random)};
    }

    std::mt19937 m_Random;
    RecordingHost& m_Host;
    std::discrete_distribution<int> m_WanderingKinds{std::begin(kWanderingWeights),
                                                     std::end(kWanderingWeights)};
    std::discrete_distribution<int> m_HeadingKinds{std::begin(kHeadingWeights), std::end(kHeadingWeights)};
    std::discrete_distribution<int> m_PlayingKinds{std::begin(kPlayingWeights), std::end(kPlayingWeights)};
    MonkeyReport m_Report;

    int m_StretchLeft = 0;
    Plan m_Plan = Plan::Wander;
    std::optional<Progress> m_Progress;  ///< To be written when the title screen next shows.
    std::optional<Player> m_Player;
    const GameScene* m_PlayerScene = nullptr;

    std::string m_Screen;
    ShownScreens m_Shown;
    std::size_t m_QuitQuestions = 0;
    std::uint64_t m_ChangedAt = 0;
    bool m_Loading = false;
    bool m_Touching = false;
};

}  // namespace

MonkeyReport runMonkey(std::uint64_t events, std::uint32_t seed, RecordingHost& host) {
    return Monkey(seed, host).run(events);
}
