#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a label. A size that is set becomes the label's box.
class Text : public Widget {
public:
    explicit Text(Label* label);

    Label& label() const;
    void setText(const std::string& text);
};

}  // namespace engine
