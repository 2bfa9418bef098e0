#pragma once

#include <functional>

#include "engine/text/Label.h"

namespace engine {

/// A column of labels that can be clicked, centred on the menu's position.
class Menu : public Node {
public:
    explicit Menu(float padding) : m_padding(padding) {}

    void addItem(Label* label, std::function<void()> onClick);

private:
    void arrange();

    float m_padding;
};

}  // namespace engine
