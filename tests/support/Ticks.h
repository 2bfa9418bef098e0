#pragma once

#include <cmath>

#include "engine/app/Director.h"
#include "engine/app/WorkQueue.h"
#include "engine/input/Input.h"

/// A hand-driven clock and hand-driven input.
namespace test {

/// Runs ticks, letting background jobs finish between them.
inline void tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
        engine::BackgroundJob::waitForAll();
        engine::director().tick();
    }
}

inline void wait(float seconds) {
    tick(static_cast<int>(std::lround(seconds * 60)));
}

/// Makes a scene the running one and returns it.
template <class T = engine::Scene>
T* runScene(T* scene = engine::make<T>()) {
    engine::director().handleEvent([scene] { engine::director().replaceScene(scene); });
    return scene;
}

inline void tap(engine::Vec2 point, int finger = 0) {
    engine::input().touchDown(finger, point);
    engine::input().touchUp(finger, point);
}

}  // namespace test
