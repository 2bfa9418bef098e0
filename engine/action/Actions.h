#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class SpriteFrame;

// Over time. Each takes its starting value when it starts.
Action delay(float seconds);
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Hides and shows the node, and leaves it as visible as it was.
Action blink(float seconds, int times);
/// For a `ProgressTimer`.
Action progressTo(float seconds, float percent);
/// For a `Sprite`: shows the frames in turn, skipping null ones, and stays on the last.
Action animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

// At once.
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

// Groups. Time that one step of a sequence leaves over goes to the next.
Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

template <class... Rest>
std::vector<Action> actionList(Rest... rest) {
    std::vector<Action> actions;
    actions.reserve(sizeof...(rest));
    (actions.push_back(std::move(rest)), ...);
    return actions;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

}  // namespace engine
