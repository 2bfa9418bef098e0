#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"

namespace engine {

/// A touchable picture with an optional title at its middle, which shrinks while it is pressed.
class Button : public ImageView {
public:
    Button(const std::string& frameName, Label* title, ClickCallback onClick);
};

}  // namespace engine
