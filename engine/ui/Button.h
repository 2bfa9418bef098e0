#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"

namespace engine {

/// A touchable picture with an optional title at its middle, which shrinks while it is pressed.
class Button : public ImageView {
public:
    Button(const std::string& frameName, Label* title, ClickCallback onClick);

    std::string shownText() const override { return m_title ? m_title->text() : ""; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Label> m_title;
};

}  // namespace engine
