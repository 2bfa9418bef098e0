/*
 * Turns touches, wheel notches and ticks into the position of one content node. The handlers feed
 * `m_motion`, `step` advances it on each tick, and `placeContent` converts its distance into the
 * node's position. One finger at a time is followed from `beginTouch` through `moveTouch` to
 * `finishTouch`, with `m_finger` and `m_dragging` as the shared state. Limits must be updated
 * before the motion is told to jump, since it keeps to the range it was last given.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

/// Points that a finger may slip before its press becomes a drag.
constexpr float kDragThreshold = 12;
constexpr float kPointsPerNotch = 130;

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : m_direction(direction), m_content(make<Node>()) {
    Node::setSize(viewSize);
    setClipsChildren(true);
    m_content->setSize(viewSize);
    addChild(m_content);
    updateLimits();
    listen();
    addShield();
}

void ScrollView::listen() {
    m_listener = addListener();
    m_listener->watchesDescendants = true;
    m_listener->onTouchBegan = [this](const Touch& touch) { return beginTouch(touch); };
    m_listener->onTouchMoved = [this](const Touch& touch) {
        if (m_finger == touch.id) moveTouch(touch);
    };
    m_listener->onTouchEnded = [this](const Touch& touch) {
        if (m_finger != touch.id) return;
        // The tracker gives 0 unless it has a sample from the current tick, so the lift itself
        // must be recorded before the velocity is read.
        m_tracker.add(fingerPosition(touch.location));
        finishTouch(m_dragging ? m_tracker.velocity() : 0);
    };
    m_listener->onTouchCancelled = [this](const Touch& touch) {
        if (m_finger == touch.id) finishTouch(0);
    };
    m_listener->onWheel = [this](Vec2 at, float notches) { return turnWheel(at, notches); };
}

// Lies above the content and keeps from it the touches that land while it is moving.
void ScrollView::addShield() {
    auto* shield = make<Node>();
    shield->setVisible(false);
    shield->addListener()->onTouchBegan = [this](const Touch& touch) {
        // Tested against the view, since the shield itself is invisible.
        return (m_dragging || m_motion.isFlying()) && isSeenAt(*this, touch.location);
    };
    addChild(shield, std::numeric_limits<int>::max());
}

void ScrollView::setSize(Size size) {
    Node::setSize(size);
    updateLimits();
    placeContent();
}

void ScrollView::setContentSize(Size size) {
    m_content->setSize(size);
    updateLimits();
    setContentOffset(offsetAtStart());
}

void ScrollView::setContentOffset(Vec2 offset) {
    // With a view 400 high and content 1000 high the start lies at y = -600, so an offset of -500
    // is a distance of 100, and an offset of 0 is the end, 600.
    m_motion.jumpTo(along(offset - offsetAtStart()));
    placeContent();
}

void ScrollView::onEnter() {
    scheduleEachTick("scroll", [this](float seconds) { step(seconds); });
}

void ScrollView::onExit() {
    // Cleared first, so that `finishTouch` makes no report of its own and leaving the scene gives
    // just the one below.
    m_dragging = false;
    finishTouch(0);
    reportScroll();
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!isSeenAt(*this, touch.location)) return false;
    if (!m_finger) {
        m_finger = touch.id;
        m_followed = fingerPosition(touch.location);
        m_tracker.clear();
        m_tracker.add(m_followed);
        m_motion.hold();
    }
    return true;
}

void ScrollView::moveTouch(const Touch& touch) {
    if (!isShown()) return finishTouch(0);
    const float position = fingerPosition(touch.location);
    m_tracker.add(position);
    if (!m_dragging) {
        // `m_followed` stays at the press until the threshold is passed, so no movement is lost:
        // pressed at 100, a move to 108 does nothing, and one to 115 then drags by the full 15.
        if (std::abs(position - m_followed) < kDragThreshold) return;
        input().capture(touch.id, *m_listener);
        if (!m_finger) return;  // A cancelled press took the view out of the scene.
        m_dragging = true;
    }
    m_motion.dragBy(position - std::exchange(m_followed, position));
    placeContent();
}

void ScrollView::finishTouch(float velocity) {
    m_finger.reset();
    m_motion.release(velocity);
    // The flag is already down when the report runs, so `isDragging` tells its receiver that the
    // drag is over.
    if (std::exchange(m_dragging, false)) reportScroll();
}

bool ScrollView::turnWheel(Vec2 location, float notches) {
    if (!isSeenAt(*this, location)) return false;
    m_motion.easeBy(-notches * kPointsPerNotch);
    return true;
}

void ScrollView::step(float seconds) {
    const double before = m_motion.position();
    m_motion.advance(seconds);
    if (m_motion.position() != before) placeContent();
}

void ScrollView::updateLimits() {
    m_motion.setLimits(lengthOf(contentSize()) - lengthOf(size()), lengthOf(size()));
}

void ScrollView::placeContent() {
    const Vec2 forward = isVertical() ? Vec2{0, 1} : Vec2{-1, 0};
    const Vec2 offset = offsetAtStart() + forward * scrolledDistance();
    const bool hasScrolled = offset != contentOffset();
    m_content->setPosition(offset);
    // Called even if the offset is unchanged, since a new size alone can alter what is in view. It
    // comes before the report, so that a receiver finds the cells already updated.
    onContentMoved();
    if (hasScrolled) reportScroll();
}

}  // namespace engine
