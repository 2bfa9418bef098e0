/*
 * Composes the shared animations from the engine's basic actions; each function returns a new
 * action that the caller runs on a node.
 */
#include "core/Animations.h"

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

Action pulse(float peak) {
    return sequence(scaleTo(0.1f, peak), scaleTo(0.1f, 1));
}

Action popIn() {
    // The closing pulse supplies the last two steps, up to 1.1 and back to 1.
    return sequence(scaleTo(0.15f, 1.3f), scaleTo(0.1f, 0.95f), pulse(1.1f));
}

Action breathe(const Breath& breath) {
    // With the default values one round takes 0.5 + 0.8 + 1 = 2.3 s.
    return forever(sequence(delay(breath.waitBefore), scaleTo(0.1f, breath.low),
                            scaleTo(0.2f, breath.high), scaleTo(0.2f, breath.low),
                            scaleTo(0.2f, breath.high), scaleTo(0.1f, breath.rest),
                            delay(breath.waitAfter)));
}

Action openBox(const std::function<std::string(int frame)>& frameName) {
    // Exactly four frames, so the opening lasts at most 0.24 s.
    std::vector<SpriteFrame*> frames(4);
    for (int i = 0; i < std::ssize(frames); ++i) frames[i] = spriteFrames().find(frameName(i));
    return animate(frames, 0.06f);
}
