#pragma once

namespace engine {

/// A moment this close counts as reached, so that 0.1 s is six ticks however the sum rounds.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
