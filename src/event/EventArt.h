#pragma once

#include <string>

namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

// The current event's pictures. While its package is ready they come from the package, at the
// size of the built-in frame of the same name that they stand for, however large the file is: a
// picture must not cover what lies around it, nor take its touches.

/// The package's picture, else the built-in frame.
engine::Sprite* createEventSprite(const std::string& frameName);
/// Shows the package's picture in a view that shows the built-in frame, at that frame's size.
void showEventPicture(engine::ImageView& view, const std::string& frameName);
