#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that `setSize` stretches while its corners keep their shape. Corners shrink only
/// when the size has no room for them.
class NineSliceSprite : public Sprite {
public:
    /// `capInsets` is the stretching middle, in points from the frame's top left; an empty
    /// rectangle means the middle third.
    NineSliceSprite(SpriteFrame* frame, Rect capInsets);

    static NineSliceSprite* fromFrame(const std::string& frameName, Rect capInsets = {});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect middle() const;
    Rect opaqueArea() const;

    Rect m_capInsets;
};

}  // namespace engine
