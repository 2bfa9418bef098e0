/*
 * Follows one finger from press to lift and reports its phases to a single callback. `beginTouch`
 * claims the finger, later events count only if they carry its id, and `finishTouch` lets it go on
 * a lift, a cancel or an exit from the scene.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/HitTest.h"

namespace engine {

Widget::Widget() : m_listener(addListener()) {
    Node::setAnchorPoint(anchor::middle);
    setCascadesOpacity(true);
    m_listener->onTouchBegan = [this](const Touch& touch) { return beginTouch(touch); };
    m_listener->onTouchMoved = [this](const Touch& touch) {
        if (m_finger == touch.id) moveTouch(touch);
    };
    m_listener->onTouchEnded = [this](const Touch& touch) {
        if (m_finger != touch.id) return;
        finishTouch(accepts(touch) ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    m_listener->onTouchCancelled = [this](const Touch& touch) {
        if (m_finger == touch.id) finishTouch(TouchPhase::Cancelled);
    };
}

void Widget::setClickCallback(ClickCallback callback) {
    m_callback = [onClick = std::move(callback)](Widget* widget, TouchPhase phase) {
        // An empty `onClick` is still wrapped in a callable, so `report` cannot notice it and the
        // test is made here.
        if (onClick && phase == TouchPhase::Ended) onClick(widget);
    };
}

void Widget::onExit() {
    if (m_finger) finishTouch(TouchPhase::Cancelled);
}

// Asked again on each move and at the lift, so a press during which touch is turned off ends as
// `Cancelled`.
bool Widget::accepts(const Touch& touch) const {
    return m_touchEnabled && isSeenAt(*this, touch.location);
}

// A second finger is claimed and then ignored, or it would reach what the widget covers.
bool Widget::beginTouch(const Touch& touch) {
    if (!accepts(touch)) return false;
    if (!m_finger) {
        m_finger = touch.id;
        m_pressed = true;
        report(TouchPhase::Began);
    }
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    // Sliding off keeps the finger, so sliding back presses the widget again.
    m_pressed = accepts(touch);
    report(TouchPhase::Moved);
}

void Widget::finishTouch(TouchPhase phase) {
    // Reset before the report, so that the callback finds the widget already released.
    m_finger.reset();
    m_pressed = false;
    report(phase);
}

void Widget::report(TouchPhase phase) {
    // A copy, since the callback may replace itself.
    if (const TouchCallback callback = m_callback) callback(this, phase);
}

}  // namespace engine
