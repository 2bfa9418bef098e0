#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its middle, tinted by the node's colour and filling the node's size.
class Sprite : public Node {
public:
    /// Without a frame the sprite is empty and has no size.
    explicit Sprite(SpriteFrame* frame = nullptr);

    /// A missing frame or file gives a warning and an empty sprite, never null.
    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFile(const std::string& path);

    SpriteFrame* frame() const { return m_frame; }
    /// Takes the frame's size too. A missing frame leaves the picture as it was.
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& frameName);
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

    std::string shownImage() const override;

    /// The corner of its picture at fractions of its size. It must have a frame.
    Corner cornerAt(Vec2 fractions) const;

protected:
    bool isFlippedX() const { return m_flippedX; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect opaqueMiddle() const;

    Ref<SpriteFrame> m_frame;
    bool m_flippedX = false;
};

}  // namespace engine
