/*
 * Turns the host's input into calls of listeners' handlers, each inside an event of the director.
 * A touch is offered from the top down when it begins, and those that claim it are kept with its
 * finger and get its later phases. Keys and wheel keep no state and go down until a handler takes
 * them. Handlers may change the scene, the listeners and the fingers, so the loops run over copies
 * and look again before each call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/app/Director.h"

namespace engine {

// A target's references keep its node and listener in existence, but an earlier handler may have
// taken the node out of the scene or the listener off the node.
bool Input::Target::isLive() const {
    const auto& listeners = node->listeners();
    return node->isRunning() && std::ranges::find(listeners, listener) != listeners.end();
}

void Input::touchDown(int id, Vec2 location) {
    // An id that is still down loses its old touch first, so that no two fingers share an id.
    lift(id, &InputListener::onTouchCancelled);
    director().handleEvent([&] {
        const Touch touch{id, location, location};
        // The finger is stored before the offers, so that a handler can already capture the touch.
        m_fingers.push_back({touch, {}});
        Ref<Node> swallower;
        for (const Target& target : targets()) {
            // Once the touch is swallowed, only a watching listener on an ancestor of the
            // swallower's node is still asked.
            const bool watches = swallower && target.listener->watchesDescendants &&
                                 swallower->isDescendantOf(*target.node);
            if ((swallower && !watches) || !offer(target, touch)) continue;
            if (target.listener->swallows && !swallower) swallower = target.node;
            // The handler may have ended the touch or captured it, and then nobody further down is
            // asked.
            if (!find(id) || find(id)->captor) break;
        }
    });
}

void Input::touchMove(int id, Vec2 location) {
    Finger* finger = find(id);
    if (!finger || finger->touch.location == location) return;
    finger->touch.location = location;
    director().handleEvent([&] {
        const Finger before = *finger;
        for (const Target& target : before.claimants) {
            // An earlier claimant may have captured the touch meanwhile.
            const Finger* now = find(id);
            if (!now || (now->captor && now->captor != target.listener)) continue;
            notify(target, &InputListener::onTouchMoved, before.touch);
        }
    });
}

void Input::touchUp(int id, Vec2 location) {
    // Claimants see a move to the last location first, and the end then carries that location.
    touchMove(id, location);
    lift(id, &InputListener::onTouchEnded);
}

void Input::cancelTouches() {
    while (!m_fingers.empty()) lift(m_fingers.front().touch.id, &InputListener::onTouchCancelled);
}

void Input::keyUp(KeyCode key) {
    offerUntilTaken(&InputListener::onKeyReleased, key);
}

void Input::wheel(Vec2 location, float notches) {
    offerUntilTaken(&InputListener::onWheel, location, notches);
}

void Input::capture(int id, const InputListener& listener) {
    Finger* finger = find(id);
    if (!finger) return;
    finger->captor = &listener;
    // Copied before the others are dropped, so that they can be told after the finger is up to
    // date. A cancelled handler that looks again finds the touch already captured.
    const Finger before = *finger;
    const auto isOther = [&](const Target& target) { return target.listener != &listener; };
    std::erase_if(finger->claimants, isOther);
    for (const Target& target : before.claimants) {
        if (isOther(target)) notify(target, &InputListener::onTouchCancelled, before.touch);
    }
}

std::vector<Input::Target> Input::targets() {
    std::vector<Target> found;
    // The overlay comes before the scene, so it is asked first.
    collect(*director().overlay(), found);
    if (Scene* scene = director().runningScene()) collect(*scene, found);
    return found;
}

void Input::collect(Node& node, std::vector<Target>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    // Relies on children being in ascending z-order. With orders -1, 0 and 2, the visit goes 2, 0,
    // the node itself, then -1.
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, found);
    for (const auto& listener : node.listeners()) found.push_back({&node, listener});
    for (; child != children.rend(); ++child) collect(**child, found);
}

// Handlers are copied before they are called, because one may replace itself.

bool Input::offer(const Target& target, const Touch& touch) {
    const auto handler = target.listener->onTouchBegan;
    if (!handler || !target.isLive() || !handler(touch)) return false;
    // The handler may have ended the touch, which leaves no finger to record the claim on.
    if (Finger* finger = find(touch.id)) finger->claimants.push_back(target);
    return true;
}

template <class Handler, class... Args>
void Input::offerUntilTaken(Handler InputListener::*member, Args... args) {
    director().handleEvent([&] {
        for (const Target& target : targets()) {
            const Handler handler = target.listener.get()->*member;
            if (handler && target.isLive() && handler(args...)) return;
        }
    });
}

void Input::notify(const Target& target, Phase phase, const Touch& touch) {
    const auto handler = target.listener.get()->*phase;
    if (handler && target.isLive()) handler(touch);
}

// The pointer holds only until `m_fingers` changes, so callers search again after a handler has
// run.
Input::Finger* Input::find(int id) {
    const auto found = std::ranges::find(m_fingers, id, [](auto& each) { return each.touch.id; });
    return found == m_fingers.end() ? nullptr : &*found;
}

void Input::lift(int id, Phase phase) {
    if (!find(id)) return;
    director().handleEvent([&] {
        const Finger finger = *find(id);
        // Removed before anyone is told, so that a handler that cancels all touches does not end
        // this one twice.
        std::erase_if(m_fingers, [id](const Finger& each) { return each.touch.id == id; });
        for (const Target& target : finger.claimants) notify(target, phase, finger.touch);
    });
}

Input& input() {
    static auto* instance = new Input;
    return *instance;
}

}  // namespace engine
