#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Where a picture's name is looked up.
enum class TextureKind { File, Frame };

/// Null, with a warning, for a missing picture.
SpriteFrame* loadPicture(const std::string& name, TextureKind kind);

/// A widget that shows a picture, whose size it takes until it is given another.
class ImageView : public Widget {
public:
    ImageView() = default;
    ImageView(const std::string& name, TextureKind kind);

    /// A missing picture gives a warning and leaves the view empty.
    void loadTexture(const std::string& name, TextureKind kind);
    /// Null empties the view.
    void setPicture(SpriteFrame* frame);
    /// The picture's own size.
    Size textureSize() const;
    /// Makes it nine-slice.
    void setCapInsets(Rect insets);

    void setSize(Size size) override;
    std::string shownImage() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void makeSprite(SpriteFrame* frame);

    /// Drawn by the view itself, so that it is not among the children.
    Ref<Sprite> m_picture;
    std::optional<Rect> m_capInsets;
    bool m_adaptsSize = true;
};

}  // namespace engine
