#pragma once

#include <chrono>

#include "engine/scene/Node.h"

namespace engine {

/// The frame rate, and the draw calls and vertices before its own, in the bottom left corner.
/// The director draws it last; it needs no assets and does not have to be running.
class FrameStatistics : public Node {
protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void countFrame();

    std::chrono::steady_clock::time_point m_countingSince = std::chrono::steady_clock::now();
    int m_countedFrames = 0;
    float m_framesPerSecond = 0;
};

}  // namespace engine
