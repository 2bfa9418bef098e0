/*
 * Times each frame of the game next to both floors and reports medians. Every finishFrame() adds
 * one sample to each series, so the three stay equally long.
 */
#include "bench/probes/FrameTimer.h"

#include "bench/probes/FrameScene.h"
#include "engine/app/Director.h"

namespace bench {

void FrameTimer::finishFrame(double logicMs) {
    const auto drawGame = [] {
        engine::director().draw();
        engine::director().view()->finish();
    };
    // Recorded before the game draws and outside the timed work, so its cost falls on neither
    // side.
    const FrameScene scene = sceneOfFrame();
    m_gameMs.push_back(logicMs + millisecondsFor(drawGame));
    m_floorMs.push_back(millisecondsFor([this] { m_floor.drawFrame(); }));
    m_sceneFloorMs.push_back(millisecondsFor([&] { m_sceneFloor.drawFrame(scene); }));
}

Readings FrameTimer::readings() const {
    // Ratios are taken between medians, so a few slow frames hardly move them. At least one frame
    // must be finished first, or median() ends the process.
    return {{"frame_ms", median(m_gameMs)},
            {"floor_ms", median(m_floorMs)},
            {"frame_vs_floor", median(m_gameMs) / median(m_floorMs)},
            {"scene_floor_ms", median(m_sceneFloorMs)},
            {"frame_vs_scene_floor", median(m_gameMs) / median(m_sceneFloorMs)}};
}

}  // namespace bench
