#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Where a picture's name is looked up.
enum class TextureKind { File, Frame };

/// A widget that shows a picture.
class ImageView : public Widget {
public:
    ImageView() = default;
    ImageView(const std::string& name, TextureKind kind);

    /// A missing picture gives a warning and leaves the view empty.
    void loadTexture(const std::string& name, TextureKind kind);
    /// The picture's own size.
    Size textureSize() const;
    /// Whether it takes the size of each picture that it loads: on until `setSize` is called.
    void setAdaptsSize(bool adapts);
    /// Makes it nine-slice.
    void setCapInsets(Rect insets);
};

}  // namespace engine
