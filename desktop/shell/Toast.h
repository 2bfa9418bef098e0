#pragma once

#include <string>

namespace desktop::shell {

/// Shows a short notice above the game, in place of the one before. Engine thread only.
void showToast(const std::string& text);

/// Shows a toast once the one before, if any, has gone.
void showAfterOthers(const std::string& text);

/// Shows a toast that can wait: after the others, and not while a song is being played.
void announce(const std::string& text);

}  // namespace desktop::shell
