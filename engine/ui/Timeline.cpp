/*
 * Plays keyed tracks on a node and its descendants. `start` binds each track to the node it names
 * and shows time 0; `advance` then moves the time on, and `showAt` writes each track's value at
 * that time. Bindings point into the timeline's own tracks, so these must not be moved or changed
 * during play.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine::layout {
namespace {

/// Seconds by which a sum of ticks may fall short of the duration that it stands for.
constexpr float kRounding = 1e-4f;

// Holds the first value before the first key and the last value after the last. Between linear
// keys of 10 at 0 s and 20 at 2 s, a time of 0.5 s gives progress 0.25 and so 12.5. As `next` is
// strictly later than `time`, the division is never by zero, even if two keys share a time.
float valueAt(const Track& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    if (next == track.keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == track.keys.end()) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, eased(next->ease, progress));
}

void assign(Node& node, Property property, float value) {
    switch (property) {
        case Property::X: return node.setX(value);
        case Property::Y: return node.setY(value);
        case Property::Scale: return node.setScale(value);
        case Property::Rotation: return node.setRotation(value);
        case Property::Opacity: return node.setOpacity(std::clamp(std::lround(value), 0L, 255L));
    }
}

class Playback : public Motion {
public:
    Playback(const Timeline& timeline, bool loop, std::function<void()> onLastFrame)
        : m_timeline(timeline), m_loop(loop), m_onLastFrame(std::move(onLastFrame)) {}

    void start(Node& node) override {
        m_bindings.clear();
        for (const Track& track : m_timeline.tracks) {
            Node* target = node.find(track.node);
            if (target) m_bindings.push_back({&track, target == &node ? nullptr : target});
        }
        showAt(node, 0);
    }

    float advance(Node& node, float seconds) override {
        const float duration = m_timeline.duration;
        const float time = m_time + seconds;
        if (time < duration - kRounding) {
            showAt(node, time);
            return kGoesOn;
        }
        // With a duration of 1, a step from 0.98 to 1.03 leaves 0.03: a loop goes on from there,
        // while a single run shows its end and returns the 0.03 as unused time.
        const float leftOver = std::max(time - duration, 0.0f);
        // The test of the duration keeps `fmod` from dividing by zero, which would give NaN.
        showAt(node, m_loop && duration > 0 ? std::fmod(leftOver, duration) : duration);
        // Runs once per step that reaches the end, however many rounds a long step spans.
        if (m_onLastFrame) m_onLastFrame();
        return m_loop ? kGoesOn : leftOver;
    }

private:
    struct Binding {
        const Track* track;
        /// Null for the playing node, which must not be kept alive by its own action.
        Ref<Node> descendant;
    };

    void showAt(Node& node, float time) {
        m_time = time;
        for (const auto& [track, descendant] : m_bindings) {
            assign(descendant ? *descendant : node, track->property, valueAt(*track, time));
        }
    }

    const Timeline& m_timeline;
    bool m_loop;
    std::function<void()> m_onLastFrame;
    std::vector<Binding> m_bindings;
    float m_time = 0;
};

}  // namespace

Action play(const Timeline& timeline, bool loop, std::function<void()> onLastFrame) {
    return std::make_unique<Playback>(timeline, loop, std::move(onLastFrame));
}

}  // namespace engine::layout
