#pragma once

#include <functional>

#include "engine/text/Label.h"

namespace engine {

/// A column of labels that can be clicked, centred on the menu's position.
class Menu : public Node {
public:
    explicit Menu(float padding);

    void addItem(Label* label, std::function<void()> onClick);
};

}  // namespace engine
