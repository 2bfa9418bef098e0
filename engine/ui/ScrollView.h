#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipping window, anchored at its bottom left, onto content that follows a finger or the
/// wheel, glides on and bounces back at its ends. It takes no input while it is hidden.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    /// The parent of what scrolls.
    Node& content() const;
    Size contentSize() const;
    /// Also scrolls to the top left. Content shorter than the view rests at the view's top.
    void setContentSize(Size size);
    /// Where the content's bottom left lies in the view: y runs from the view's height minus the
    /// content's, at the top, to 0 at the bottom.
    Vec2 contentOffset() const;
    /// Stops any glide; the offset is brought within the content's limits.
    void setContentOffset(Vec2 offset);
    /// On at first.
    void setBounces(bool bounces);

    /// Whether a finger is dragging it.
    bool isDragging() const;
    /// Called whenever it has scrolled, and once more when a drag is over.
    void setScrollCallback(std::function<void(ScrollView&)> callback);
};

}  // namespace engine
