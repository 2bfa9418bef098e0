/*
 * Mirrors a label's size and colour in a widget, and draws the label by visiting it directly.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text(Label* label) : m_label(label) {
    Widget::setColor(label->color());
    Widget::setSize(label->size());
    label->setAnchorPoint(anchor::bottomLeft);
    label->setPosition({});
    label->setResizeCallback([this] { Widget::setSize(m_label->size()); });
}

Text::~Text() {
    // The callback captures this widget, and the label may live on through another reference.
    m_label->setResizeCallback({});
}

void Text::setColor(Color color) {
    Widget::setColor(color);
    m_label->setColor(color);
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    m_label->visit(renderer, state);
}

}  // namespace engine
