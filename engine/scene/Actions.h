#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace vorla {

class SpriteFrame;

/// Maps the fraction of the time gone to the fraction of the way gone. Empty means evenly.
using Easing = std::function<float(float)>;

namespace ease {
float sineIn(float time);
float sineOut(float time);
/// Overshoots a little and settles.
float backOut(float time);
Easing elasticOut(float period);
}  // namespace ease

/// The actions, to be run with `Node::runAction`:
///
///     star->runAction(act::sequence(act::delay(0.2f), act::scaleTo(0.25f, 1, ease::backOut),
///     act::removeSelf()));
///
/// Each ends exactly on its target value, and time left over passes to the next in a sequence.
namespace act {

/// Moves add up: what other moves or `setPosition` do to the node meanwhile is kept.
ActionPtr moveTo(float seconds, Vec2 position, Easing easing = {});
ActionPtr moveBy(float seconds, Vec2 offset, Easing easing = {});
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);

ActionPtr scaleTo(float seconds, float scale, Easing easing = {});
ActionPtr scaleTo(float seconds, Vec2 scale, Easing easing = {});

/// Degrees, clockwise. `rotateTo` takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

/// From the node's present opacity.
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
/// Ends with the node as visible as it began.
ActionPtr blink(float seconds, int times);

/// Shows the frames in turn on a sprite, and leaves the last one showing.
ActionPtr animate(std::vector<Handle<SpriteFrame>> frames, float secondsPerFrame);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once; ends with the longest.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> list(More... actions) {
    std::vector<ActionPtr> result;
    result.reserve(sizeof...(actions));
    (result.push_back(std::move(actions)), ...);
    return result;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(list(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(list(std::move(first), std::move(more)...));
}

}  // namespace act
}  // namespace vorla
