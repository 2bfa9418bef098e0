/*
 * Makes the timed and the immediate actions from one template, `Tween`, and a pair of functions
 * for each: one reads a starting value from the node, the other applies the progress to it. The
 * value is read anew on each start, so a repeated `rotateBy` carries on from the angle the last
 * round reached. Immediate actions are tweens of length 0: they finish on their first advance and
 * leave the whole tick to the next step of a sequence.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// A motion of fixed length: `read` takes a value from the node at the start, and `apply` gets
/// that value with the progress on every tick.
template <class Read, class Apply>
class Tween final : public Motion {
public:
    Tween(float seconds, Ease ease, Read read, Apply apply)
        : m_seconds(seconds), m_ease(ease), m_read(std::move(read)), m_apply(std::move(apply)) {}

    void start(Node& node) override {
        m_elapsed = 0;
        // `std::invoke` lets `read` be a member function such as `&Node::position` as well as a
        // lambda.
        m_from = std::invoke(m_read, node);
    }

    float advance(Node& node, float seconds) override {
        m_elapsed += seconds;
        // Summed ticks can fall a hair short of the full length; without the tolerance the tween
        // would then take one tick more.
        const bool ended = m_elapsed >= m_seconds - kTimeTolerance;
        // The last call gets exactly 1, so the tween lands on its target whatever the rounding. It
        // also keeps a length of 0 out of the division.
        m_apply(node, m_from, ended ? 1 : eased(m_ease, static_cast<float>(m_elapsed / m_seconds)));
        // An end within the tolerance can come slightly early. The difference is then negative and
        // would be read as going on, hence the 0.
        return ended ? std::max(0.0f, static_cast<float>(m_elapsed - m_seconds)) : kGoesOn;
    }

private:
    float m_seconds;
    Ease m_ease;
    Read m_read;
    Apply m_apply;
    // Passed to `m_apply` as a modifiable value, which `moveBy` uses to carry its state from tick
    // to tick.
    std::invoke_result_t<Read, Node&> m_from{};
    // A double, since many small ticks are added up.
    double m_elapsed = 0;
};

template <class Read, class Apply>
Action makeTween(float seconds, Read read, Apply apply, Ease ease = Ease::Linear) {
    return std::make_unique<Tween<Read, Apply>>(seconds, ease, std::move(read), std::move(apply));
}

/// A tween that needs no starting value.
template <class Apply>
Action overTime(float seconds, Apply apply, Ease ease = Ease::Linear) {
    const auto read = [](Node&) { return 0; };
    const auto step = [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); };
    return makeTween(seconds, read, step, ease);
}

template <class Apply>
Action atOnce(Apply apply) {
    return overTime(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Action scaleBothTo(float seconds, Vec2 scale, Ease ease) {
    // Both axes are read separately, so a node that is stretched unevenly changes smoothly to the
    // new scale.
    const auto read = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    const auto apply = [scale](Node& node, Vec2 from, float t) {
        const Vec2 now = mix(from, scale, t);
        node.setScale(now.x, now.y);
    };
    return makeTween(seconds, read, apply, ease);
}

}  // namespace

Action delay(float seconds) {
    return overTime(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    const auto apply = [position](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t));
    };
    return makeTween(seconds, &Node::position, apply, ease);
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    const auto read = [](Node&) { return 0.0f; };
    const auto apply = [offset](Node& node, float& done, float t) {
        // `done` holds the progress already applied, and only the difference is added: going from
        // 0.25 to 0.4 moves the node by 0.15 of the offset. Since the current position is the
        // base, movement from elsewhere is kept.
        node.setPosition(node.position() + offset * (t - std::exchange(done, t)));
    };
    return makeTween(seconds, read, apply, ease);
}

Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
    const auto apply = [=](Node& node, Vec2 from, float t) {
        const Vec2 middle = mix(control1, control2, t);
        // A cubic Bézier curve by repeated mixing. At 0.5 the four points weigh 1/8, 3/8, 3/8 and
        // 1/8.
        node.setPosition(
            mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
    };
    return makeTween(seconds, &Node::position, apply, ease);
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleBothTo(seconds, {scale, scale}, ease);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return scaleBothTo(seconds, {scaleX, scaleY}, Ease::Linear);
}

Action rotateBy(float seconds, float degrees) {
    return makeTween(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
        node.setRotation(from + degrees * t);
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return makeTween(seconds, &Node::opacity, [opacity](Node& node, std::uint8_t from, float t) {
        // The difference is an int and may be negative: from 200 to 0 at 0.25 gives 150.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(from + (opacity - from) * t)));
    });
}

Action fadeIn(float seconds) {
    // Ends at full opacity, whatever the node had before it was hidden.
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return makeTween(seconds, &Node::isVisible, [times](Node& node, bool wasVisible, float t) {
        // Each blink has a hidden half and then a shown one. With 3 blinks, 0.2 gives 1.2, so half
        // number 1, which is shown.
        node.setVisible(t >= 1 ? wasVisible : static_cast<int>(t * times * 2) % 2 == 1);
    });
}

Action progressTo(float seconds, float percent) {
    // The node must be a `ProgressTimer`; the cast to a reference throws for anything else.
    const auto read = [](Node& node) { return dynamic_cast<ProgressTimer&>(node).percentage(); };
    return makeTween(seconds, read, [percent](Node& node, float from, float t) {
        dynamic_cast<ProgressTimer&>(node).setPercentage(std::lerp(from, percent, t));
    });
}

Action animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    // The references keep the frames alive for as long as the action exists.
    std::vector<Ref<SpriteFrame>> kept(frames.begin(), frames.end());
    std::erase(kept, nullptr);
    // Beyond this point there is at least one frame, which `kept.size() - 1` relies on.
    if (kept.empty()) return delay(0);

    return overTime(secondsPerFrame * kept.size(), [kept](Node& node, float t) {
        const auto index = static_cast<std::size_t>(t * kept.size());
        // Of 4 frames, 0.6 gives index 2. A progress of 1 would give 4, so the index is held at
        // the last frame, 3.
        dynamic_cast<Sprite&>(node).setFrame(kept[std::min(index, kept.size() - 1)]);
    });
}

Action call(std::function<void()> function) {
    return atOnce([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    // The runner holds a reference to the node while it advances the action, so the node outlasts
    // its own removal here.
    return atOnce([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
