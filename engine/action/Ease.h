#pragma once

namespace engine {

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackOut };

/// Bends a progress from 0 to 1.
float eased(Ease ease, float progress);

}  // namespace engine
