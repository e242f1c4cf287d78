#include "monkey/Monkey.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Console.h"
#include "engine/host/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "game/GameState.h"
#include "harness/Harness.h"

using namespace vorla;

namespace {

/// A screen that stays the same for longer than this, in frames, is suspect.
constexpr std::uint64_t kPatience = 10 * 60 * Harness::kFramesPerSecond;
/// A wait that lets a level's chains roll into the hole.
constexpr int kLongestWait = 90 * Harness::kFramesPerSecond;
/// Back presses, a second apart, that may leave a suspect screen before it counts as a dead end.
constexpr int kBackProbes = 5;

enum class Kind { Tap, TapButton, Drag, Wait, Back, Home, Background };

/// Weights of the kinds, in the order above. Buttons are aimed at, since random points rarely hit one.
constexpr double kWeights[] = {30, 34, 15, 15, 3, 1.5, 1.5};

void collectLayers(Node& node, const std::string& sceneName, std::string& names) {
    if (!node.isVisible()) return;
    if (dynamic_cast<Layer*>(&node) && !node.getName().empty() && node.getName() != sceneName)
        names += " " + node.getName();
    for (Node* child : node.getChildren()) collectLayers(*child, sceneName, names);
}

/// The scene, its open layers, and in a level its state: a change in any of them is progress.
std::string describeScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return "(no scene)";
    std::string description = scene->getName();
    collectLayers(*scene, scene->getName(), description);
    if (scene->getName() == "GameScene") description += format(" state %d", static_cast<int>(gameState));
    return description;
}

struct Button {
    Node* node;
    const Node* layer;  ///< The nearest layer that holds it.
};

/// The visible buttons whose middle is on the screen, from the back to the front.
std::vector<Button> visibleButtons() {
    const Rect screen{{}, Director::getInstance()->getWinSize()};
    std::vector<Button> buttons;
    const std::function<void(Node&, const Node*)> walk = [&](Node& node, const Node* layer) {
        if (!node.isVisible()) return;
        if (dynamic_cast<Layer*>(&node)) layer = &node;
        if (dynamic_cast<ui::Button*>(&node) && screen.contains(Harness::centerOf(node)))
            buttons.push_back({&node, layer});
        for (Node* child : node.getChildren()) walk(*child, layer);
    };
    if (Scene* scene = Director::getInstance()->getRunningScene()) walk(*scene, scene);
    return buttons;
}

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : m_Random(seed) {}

    MonkeyReport run(std::uint64_t events) {
        noteScreen();
        for (; m_Report.events < events; ++m_Report.events) {
            send(static_cast<Kind>(m_Kinds(m_Random)));
            if (noteScreen()) continue;
            if (m_Report.frames - m_ChangedAt > kPatience && !backLeaves())
                throw std::runtime_error("dead end after " + std::to_string(m_Report.events) +
                                         " events: " + m_Screen);
        }
        return m_Report;
    }

private:
    void send(Kind kind) {
        switch (kind) {
            case Kind::Tap: touch(randomPoint(), randomPoint(), false); break;
            case Kind::TapButton: tapButton(); break;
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
        step(between(0, kLongWaitOdds) == 0 ? between(1, kLongestWait)
                                            : between(1, 2 * Harness::kFramesPerSecond));
    }

    void touch(Vec2 from, Vec2 to, bool moves) {
        EventDispatcher* input = EventDispatcher::getInstance();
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
        step(1);
    }

    /// Half the time one of the front layer's buttons, since a dialog in front takes every touch.
    void tapButton() {
        std::vector<Button> buttons = visibleButtons();
        if (buttons.empty()) return touch(randomPoint(), {}, false);
        if (between(0, 1) == 0) {
            const Node* front = buttons.back().layer;
            std::erase_if(buttons, [&](const Button& button) { return button.layer != front; });
        }
        const Node& button = *buttons[static_cast<std::size_t>(between(0, int(buttons.size()) - 1))].node;
        const Vec2 center = Harness::centerOf(button);
        touch(center, center, false);
    }

    void key(KeyCode code) {
        EventDispatcher::getInstance()->dispatchKey(code);
        step(1);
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
        std::string screen = describeScreen();
        if (screen == m_Screen) return false;
        m_Screen = std::move(screen);
        m_Loading = m_Screen.find(" UILoading") != std::string::npos;
        ++m_Report.screens[m_Screen];
        m_ChangedAt = m_Report.frames;
        return true;
    }

    void step(int frames) {
        for (; frames > 0; --frames) {
            if (Director::getInstance()->isAnimating()) ++m_Report.frames;
            Harness::step();
            // Pictures load on another thread, which needs real time.
            if (m_Loading) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }

    Vec2 randomPoint() {
        const Size size = Director::getInstance()->getWinSize();
        return {std::uniform_real_distribution(0.0f, size.width)(m_Random),
                std::uniform_real_distribution(0.0f, size.height)(m_Random)};
    }

    std::mt19937 m_Random;
    std::discrete_distribution<int> m_Kinds{std::begin(kWeights), std::end(kWeights)};
    MonkeyReport m_Report;
    std::string m_Screen;
    std::uint64_t m_ChangedAt = 0;
    bool m_Loading = false;
};

}  // namespace

MonkeyReport runMonkey(std::uint64_t events, std::uint32_t seed) {
    return Monkey(seed).run(events);
}
