// The actions that change a property over time, and the easings.

#include "engine/scene/Actions.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace vorla {

// Starts slowly and ends at full speed: half the time gives a progress of 0.29.
float ease::sineIn(float time) {
    return 1 - std::cos(time * kPi / 2);
}

// The reverse, fast at first: half the time gives 0.71.
float ease::sineOut(float time) {
    return std::sin(time * kPi / 2);
}

// Runs past the target and comes back: half the time already gives 1.09. What it drives must bear
// a progress above 1.
float ease::backOut(float time) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent beyond the target.
    const float left = time - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

// `period` is the length of one swing as a share of the whole time, and must not be zero. At the
// end the curve may still be about a thousandth off, which does not show because Tween finishes
// with 1 and does not ask the easing.
Easing ease::elasticOut(float period) {
    return [period](float time) { return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kPi / period); };
}

namespace {

/// Calls `apply(node, state, progress)` as the time passes, the last time with a progress of exactly 1.
/// The state is what `begin(node)` gave at the start.
template <class Begin, class Apply>
class Tween : public Action {
public:
    Tween(float seconds, Easing easing, Begin begin, Apply apply)
        : m_Seconds(seconds),
          m_Easing(std::move(easing)),
          m_Begin(std::move(begin)),
          m_Apply(std::move(apply)) {}

    void start(Node& node) override {
        m_Elapsed = 0;
        // Read anew at each start, so a repeated tween sets out from where the node is by then.
        m_State = m_Begin(node);
    }

    std::optional<float> advance(Target& target, float dt) override {
        m_Elapsed += dt;
        // The tolerance can end a tween slightly early, hence the spare time is held at zero or
        // above. A tween of zero seconds ends here too, so the division below does not meet a
        // zero.
        if (m_Elapsed >= m_Seconds - kTimeTolerance) {
            m_Apply(target.node, m_State, 1.0f);
            return std::max(m_Elapsed - m_Seconds, 0.0f);
        }
        const float time = m_Elapsed / m_Seconds;
        m_Apply(target.node, m_State, m_Easing ? m_Easing(time) : time);
        return std::nullopt;
    }

private:
    float m_Seconds;
    float m_Elapsed = 0;
    Easing m_Easing;
    Begin m_Begin;
    Apply m_Apply;
    // Passed to `apply` as something it may change; Move keeps its drift here from one call to the
    // next.
    std::invoke_result_t<Begin, Node&> m_State{};
};

template <class Begin, class Apply>
ActionPtr tween(float seconds, Easing easing, Begin begin, Apply apply) {
    return std::make_unique<Tween<Begin, Apply>>(seconds, std::move(easing), std::move(begin),
                                                 std::move(apply));
}

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// A move that keeps what others do to the node's position meanwhile.
struct Move {
    Vec2 from, to;
    // Equal to the start at first, so the first call to `place` sees a drift only if something
    // else has moved the node since then.
    Vec2 last = from;
    Vec2 drift;

    void place(Node& node, float progress, Vec2 detour = {}) {
        // Whatever differs from the position set last was done by others. In a move from 0 to 100
        // that has set 50, a push of 5 makes 55; at a progress of 0.6 the node goes to 65, and it
        // ends at 105. This also lets two moves run at once and add up.
        drift += node.getPosition() - last;
        // `last` includes the detour, so that a jump's own height is not taken for drift in the
        // next call.
        last = between(from, to, progress) + detour + drift;
        node.setPosition(last);
    }
};

void moveStraight(Node& node, Move& move, float progress) {
    move.place(node, progress);
}

struct Turn {
    float from, to;
};

void turn(Node& node, const Turn& angles, float progress) {
    node.setRotation(std::lerp(angles.from, angles.to, progress));
}

// For actions that need nothing from the start; Tween has to store some value, so it cannot be
// void.
int noState(Node&) {
    return 0;
}

}  // namespace

namespace act {

ActionPtr moveTo(float seconds, Vec2 position, Easing easing) {
    const auto begin = [position](Node& node) { return Move{node.getPosition(), position}; };
    return tween(seconds, std::move(easing), begin, moveStraight);
}

ActionPtr moveBy(float seconds, Vec2 offset, Easing easing) {
    // The goal is worked out at the start, not when the action is made, so each round of a repeat
    // goes on by another `offset`.
    const auto begin = [offset](Node& node) { return Move{node.getPosition(), node.getPosition() + offset}; };
    return tween(seconds, std::move(easing), begin, moveStraight);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    const auto begin = [position](Node& node) { return Move{node.getPosition(), position}; };
    return tween(seconds, {}, begin, [height, jumps](Node& node, Move& move, float progress) {
        // The phase runs from 0 to 1 in each jump, and the parabola peaks at `height` halfway.
        // With two jumps, a progress of 0.25 gives phase 0.5 and the full height. At a progress of
        // 1 the phase is 0, so the node lands without a detour.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        move.place(node, progress, {0, 4 * height * phase * (1 - phase)});
    });
}

ActionPtr scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, {scale, scale}, std::move(easing));
}

ActionPtr scaleTo(float seconds, Vec2 scale, Easing easing) {
    const auto begin = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return tween(seconds, std::move(easing), begin, [scale](Node& node, Vec2 from, float progress) {
        const Vec2 now = between(from, scale, progress);
        node.setScale(now.x, now.y);
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) {
        // Turns the shorter way by shifting the starting angle by whole turns. From 350 to 10
        // degrees the remainder of -340 is 20, so the turn runs from -10 to 10 and ends at exactly
        // `degrees`.
        return Turn{degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees};
    };
    return tween(seconds, {}, begin, turn);
}

ActionPtr rotateBy(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) {
        // The angle is not reduced, so 720 degrees make two full turns.
        return Turn{node.getRotation(), node.getRotation() + degrees};
    };
    return tween(seconds, {}, begin, turn);
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    const auto begin = [](Node& node) { return static_cast<float>(node.getOpacity()); };
    return tween(seconds, {}, begin, [opacity](Node& node, float from, float progress) {
        // No easing is used, so the progress stays within 0 and 1 and the rounded value fits the
        // byte.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, progress))));
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr blink(float seconds, int times) {
    const auto begin = [](Node& node) { return node.isVisible(); };
    return tween(seconds, {}, begin, [times](Node& node, bool wasVisible, float progress) {
        // Each blink hides the node in its first half and shows it in its second. The last call
        // puts back the visibility found at the start, so a hidden node ends hidden.
        node.setVisible(progress < 1 ? std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f
                                     : wasVisible);
    });
}

ActionPtr animate(std::vector<Handle<SpriteFrame>> frames, float secondsPerFrame) {
    // Taken before the list is moved into the closure below.
    const float count = static_cast<float>(frames.size());
    // Null if the node is no Sprite; the time then passes without a change.
    const auto begin = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return tween(
        count * secondsPerFrame, {}, begin,
        [frames = std::move(frames), count](Node&, Sprite* sprite, float progress) {
            if (!sprite || frames.empty()) return;
            // The cap matters at the end: with four frames a progress of 0.6 gives index 2, but 1
            // would give 4, one past the last.
            sprite->setSpriteFrame(frames[static_cast<std::size_t>(std::min(progress * count, count - 1))]);
        });
}

ActionPtr delay(float seconds) {
    return tween(seconds, {}, noState, [](Node&, int, float) {});
}

ActionPtr call(std::function<void()> function) {
    // With zero seconds the function runs in the first `advance`, once for each start, and the
    // whole `dt` is left over, so a sequence goes on to its next step in the same frame.
    return tween(0, {}, noState, [function = std::move(function)](Node&, int, float) { function(); });
}

ActionPtr show() {
    return tween(0, {}, noState, [](Node& node, int, float) { node.setVisible(true); });
}

ActionPtr hide() {
    return tween(0, {}, noState, [](Node& node, int, float) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return tween(0, {}, noState, [](Node& node, int, float) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace vorla
