#pragma once

#include <vector>

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands the host's touches, keys and wheel to the listeners of the running nodes, from the
/// topmost drawn node down. Points are in world space; each call is handled at once.
class Input {
public:
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void cancelTouches();
    void keyUp(KeyCode key);
    void wheel(Vec2 location, float notches);

    /// Called from a listener's handler: takes a touch away from all its other claimants,
    /// which see it cancelled.
    void capture(int id, const InputListener& listener);

private:
    struct Target {
        Ref<Node> node;
        Ref<InputListener> listener;

        bool isLive() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Target> claimants;
        const InputListener* captor = nullptr;
    };
    using Phase = InputListener::TouchHandler InputListener::*;

    static std::vector<Target> targets();
    static void collect(Node& node, std::vector<Target>& found);
    static void notify(const Target& target, Phase phase, const Touch& touch);
    template <class Handler, class... Args>
    static void offerUntilTaken(Handler InputListener::*member, Args... args);
    bool offer(const Target& target, const Touch& touch);
    Finger* find(int id);
    void lift(int id, Phase phase);

    std::vector<Finger> m_fingers;
};

Input& input();

}  // namespace engine
