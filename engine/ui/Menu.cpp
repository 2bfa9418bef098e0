/*
 * Wraps each label in a clickable item and stacks the whole column anew after every addition.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/Text.h"

namespace engine {

void Menu::addItem(Label* label, std::function<void()> onClick) {
    auto* item = make<Text>(label);
    item->setTouchEnabled(true);
    item->setClickCallback([callback = std::move(onClick)](Widget*) {
        if (callback) callback();
    });
    addChild(item);
    arrange();
}

void Menu::arrange() {
    // Starts one padding short, as the last item has no gap after it. Heights 20 and 30 with
    // padding 10 give 60, hence positions 20 and -15.
    float columnHeight = -m_padding;
    for (const Node* item : children()) columnHeight += item->height() + m_padding;

    float top = columnHeight / 2;
    for (Node* item : children()) {
        item->setPosition({0, top - item->height() / 2});
        top -= item->height() + m_padding;
    }
}

}  // namespace engine
