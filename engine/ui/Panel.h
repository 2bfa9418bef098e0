#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget without a picture that lays out others, anchored at its bottom left.
class Panel : public Widget {
public:
    Panel() { setAnchorPoint(anchor::bottomLeft); }
};

}  // namespace engine
