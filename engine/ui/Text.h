#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a label. A size that is set becomes the label's box.
class Text : public Widget {
public:
    explicit Text(Label* label);
    ~Text() override;

    /// It is not a node of the scene: move, fade and animate the widget instead.
    Label& label() const { return *m_label; }
    void setText(const std::string& text) { m_label->setText(text); }

    void setSize(Size size) override { m_label->setBox(size); }
    void setColor(Color color) override;
    std::string shownText() const override { return m_label->text(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Label> m_label;
};

}  // namespace engine
