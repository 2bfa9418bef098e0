#pragma once

#include <string>

#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

/// The pictures and lettering that the shell's pieces share.
namespace desktop::shell {

/// The order in which the pieces lie on the overlay.
enum Depth { kBannerDepth, kSheetDepth, kToastDepth };

/// A frame of the shell's own sheet or of the game's common one, which are loaded as needed.
engine::SpriteFrame* loadedFrame(const std::string& name);
engine::Sprite* picture(const std::string& frame);
/// The same, stretched in its middle.
engine::NineSliceSprite* panel(const std::string& frame, engine::Size size);

engine::Label* label(const std::string& text, float size,
                     engine::Color color = engine::colors::white);
/// A label that is wrapped and centred in a box, and shrunk if need be.
engine::Label* paragraph(const std::string& text, float size, engine::Size box,
                         engine::Color color = engine::colors::white);

}  // namespace desktop::shell
