#pragma once

#include <string>
#include <vector>

#include "song/ThemeModel.h"

/// The first `count` themes of a theme file; none when it is missing, malformed or holds fewer. A
/// value of the wrong type counts as absent.
std::vector<ThemeModel> readThemeFile(const std::string& file, std::size_t count);
