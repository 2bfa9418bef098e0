#pragma once

#include <string>

#include "engine/scene/ProgressTimer.h"

/// A fill over a background. It has the background's size, but both pictures are centred on the
/// bar's own origin until `setAnchorPoint` moves them.
class zelUIProgressBar : public engine::Node {
public:
    enum class eProgressDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    /// Each image is a frame's name or else a file's; an empty or missing one shows nothing.
    static zelUIProgressBar* create(const std::string& fillImage,
                                    const std::string& backgroundImage);

    zelUIProgressBar(const std::string& fillImage, const std::string& backgroundImage);

    /// From 0 to 100.
    float getPercentage() const { return m_fill->percentage(); }
    void setPercentage(float percent) { m_fill->setPercentage(percent); }
    void setDirection(eProgressDirection direction);
    /// Anchors the two pictures, not the bar.
    void setAnchorPoint(engine::Vec2 anchor) override;

private:
    engine::ProgressTimer* addBar(const std::string& image, int z);

    engine::ProgressTimer* m_background;
    engine::ProgressTimer* m_fill;
};
