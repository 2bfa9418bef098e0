#pragma once

#include <span>
#include <vector>

namespace engine {

/// Keeps interleaved stereo within full scale without delaying it. A mix is rendered a buffer at a
/// time, so the gain can look ahead within the buffer: it comes down in time for each peak and
/// rises again slowly. Below full scale, once recovered, the samples pass unchanged.
class Limiter {
public:
    /// Room for the device's buffers, so that limiting them allocates nothing.
    Limiter();
    void apply(std::span<float> samples);

private:
    /// The gain that each frame of the buffer may have at most.
    void findCeilings(std::span<const float> samples);

    float m_gain = 1;
    std::vector<float> m_ceilings;
};

}  // namespace engine
