#pragma once

#include <string>

namespace desktop::shell {

/// Shows a short notice above the game, in place of the one before. Engine thread only.
void showToast(const std::string& text);

}  // namespace desktop::shell
