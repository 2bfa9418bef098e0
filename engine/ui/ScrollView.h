#pragma once

#include <optional>

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/VelocityTracker.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipping window, anchored at its bottom left, onto content that follows a finger or the
/// wheel, glides on and bounces back at its ends. It takes no input while it is hidden.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    /// The parent of what scrolls.
    Node& content() const { return *m_content; }
    Size contentSize() const { return m_content->size(); }
    /// Also scrolls to the top left. Content shorter than the view rests at the view's top.
    void setContentSize(Size size);
    /// Where the content's bottom left lies in the view: y runs from the view's height minus the
    /// content's, at the top, to 0 at the bottom.
    Vec2 contentOffset() const { return m_content->position(); }
    /// Stops any glide; the offset is brought within the content's limits.
    void setContentOffset(Vec2 offset);
    /// On at first.
    void setBounces(bool bounces) { m_motion.setBounces(bounces); }

    /// Whether a finger is dragging it.
    bool isDragging() const { return m_dragging; }

    void setSize(Size size) override;

protected:
    bool isVertical() const { return m_direction == ScrollDirection::Vertical; }
    /// The side of a size along which the content scrolls.
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    /// How far the view's top or left edge lies from the content's.
    float scrolledDistance() const { return static_cast<float>(m_motion.position()); }

    /// Follows every change of the content's place or of either size.
    virtual void onContentMoved() {}
    /// Called whenever it has scrolled, and once more when a drag is over or it leaves the scene.
    virtual void reportScroll() {}

    void onEnter() override;
    void onExit() override;

private:
    void listen();
    void addShield();
    /// How far an offset of the content, or of a finger, scrolls towards the end.
    float along(Vec2 offset) const { return isVertical() ? offset.y : -offset.x; }
    float fingerPosition(Vec2 world) const { return along(toLocal(world)); }
    Vec2 offsetAtStart() const { return {0, height() - m_content->height()}; }
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void finishTouch(float velocity);
    bool turnWheel(Vec2 location, float notches);
    void step(float seconds);
    void updateLimits();
    void placeContent();

    ScrollDirection m_direction;
    Ref<Node> m_content;
    InputListener* m_listener = nullptr;
    ScrollMotion m_motion;
    VelocityTracker m_tracker;
    std::optional<int> m_finger;
    /// The finger's position when the content last followed it.
    float m_followed = 0;
    bool m_dragging = false;
};

}  // namespace engine
