#pragma once

#include <string>

#include "engine/text/BitmapFont.h"

/// The loaded fonts. Each is read once and stays for the whole run; a missing or damaged one gives
/// a warning and null.
namespace engine::fonts {

BitmapFont* bitmap(const std::string& file);
Font* system(const std::string& file);
Font* characterMap(const std::string& image, Size glyphSize, char first);

}  // namespace engine::fonts
