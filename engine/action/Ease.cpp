/*
 * Bends linear progress along the chosen curve, and gives exactly 1 for any progress of 1 or more.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float eased(Ease ease, float progress) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.7f;
    if (progress >= 1) return 1;

    const float rest = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineIn: return 1 - std::cos(progress * kPi / 2);
        case Ease::SineOut: return std::sin(progress * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(progress * kPi)) / 2;
        // Overshoots and comes back: at 0.5 it gives 1 - 0.25 * (0.5 - 0.85) = 1.0875.
        case Ease::BackOut: return 1 - rest * rest * (rest - kOvershoot * progress);
    }
    return progress;
}

}  // namespace engine
