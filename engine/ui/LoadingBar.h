#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows the left part of a picture.
class LoadingBar : public Widget {
public:
    explicit LoadingBar(SpriteFrame* frame);

    /// Full at first.
    float percent() const { return m_percent; }
    /// Clamped to 0 to 100.
    void setPercent(float percent);

    std::string shownImage() const override { return m_frame ? m_frame->name() : ""; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> m_frame;
    float m_percent = 100;
};

}  // namespace engine
