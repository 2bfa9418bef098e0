#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "tests/support/Ticks.h"

namespace test {

/// Moves a finger by `step` on each of some ticks and lifts it while it is still moving.
inline void swipe(engine::Vec2 point, engine::Vec2 step, int ticks) {
    engine::input().touchDown(0, point);
    for (int i = 0; i < ticks; ++i) {
        tick();
        engine::input().touchMove(0, point += step);
    }
    engine::input().touchUp(0, point);
}

inline std::string nameOf(engine::Widget::TouchPhase phase) {
    constexpr const char* kNames[] = {"began", "moved", "ended", "cancelled"};
    return kNames[static_cast<int>(phase)];
}

}  // namespace test
