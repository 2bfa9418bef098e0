#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows the left part of a picture.
class LoadingBar : public Widget {
public:
    explicit LoadingBar(SpriteFrame* frame);

    float percent() const;
    void setPercent(float percent);
};

}  // namespace engine
