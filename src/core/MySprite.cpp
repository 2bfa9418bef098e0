/*
 * Turns touches on a node into button presses with feedback and a callback. A press that
 * `onTouchBegan` accepts records its finger and marks the button busy; moves and releases of other
 * fingers are then ignored. Release, drag-off and cancellation lead back to rest through
 * `returnToRest` or `snapToRest`, which forget the finger, and a release inside the touch area
 * also leads to `click`. While the button is busy, no new press is accepted.
 */
#include "core/MySprite.h"

#include <cmath>

#include "core/UITools.h"
#include "engine/action/Actions.h"
#include "engine/ui/HitTest.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.01f;
/// How far a finger may drag a button that does not swallow.
constexpr float kDragTolerance = 10;

}  // namespace

MySprite* MySprite::createWithSpriteFrameName(const std::string& frameName, Callback callback,
                                              ClickAction action) {
    auto* button = make<MySprite>(std::move(callback), action);
    button->initFrameName(frameName);
    return button;
}

MySprite* MySprite::createEmpty(Size size, Callback callback, ClickAction action) {
    auto* button = make<MySprite>(std::move(callback), action);
    button->setSize(size);
    button->setTouchAreaSize(size);
    return button;
}

MySprite::MySprite(Callback callback, ClickAction action)
    : m_callback(std::move(callback)), m_clickEffect(action), m_listener(addListener()) {
    setAnchorPoint(anchor::middle);
    setCascadesOpacity(true);
    // The handlers hold a plain `this`, so the listener must not call them once the button is
    // gone.
    m_listener->onTouchBegan = std::bind_front(&MySprite::onTouchBegan, this);
    m_listener->onTouchMoved = std::bind_front(&MySprite::onTouchMoved, this);
    m_listener->onTouchEnded = std::bind_front(&MySprite::onTouchEnded, this);
    m_listener->onTouchCancelled = std::bind_front(&MySprite::onTouchCancelled, this);
}

bool MySprite::initFrameName(const std::string& frameName) {
    return initWithSprite(Sprite::fromFrame(frameName));
}

bool MySprite::initWithFile(const std::string& path) {
    return initWithSprite(Sprite::fromFile(path));
}

bool MySprite::initWithSprite(Sprite* sprite) {
    // The size comes first, since the touch area is copied from it.
    setSize(sprite->size());
    setTouchAreaSize(size());
    m_sprite = add(sprite, center());
    return true;
}

void MySprite::setSpriteFrame(SpriteFrame* frame) {
    if (m_sprite) m_sprite->setFrame(frame);
}

void MySprite::setSpriteFrame(const std::string& frameName) {
    if (m_sprite) m_sprite->setFrame(frameName);
}

void MySprite::setVisible(bool visible) {
    Node::setVisible(visible);
    // Showing the button undoes an earlier `setEnabled(false)`. To show it disabled, call
    // `setEnabled(false)` after this.
    m_enabled = visible;
}

void MySprite::onExit() {
    // The timer that would clear `m_busy` is dropped below, so a press under way is ended here, or
    // the button would refuse every later touch. A button at rest is left alone, because
    // `m_restScale` may not match its present scale. A delayed click is dropped too.
    if (m_busy) snapToRest();
    stopAllActions();
    unscheduleAll();
}

bool MySprite::onTouchBegan(const Touch& touch) {
    // A button without a callback never takes a touch.
    if (!m_enabled || !m_callback || m_busy || !UITools::getInstance()->getBtnTouchEnable())
        return false;
    if (!hits(touch.location) || !isReachableAt(touch.location)) return false;
    m_finger = touch.id;
    m_busy = true;
    showPressed();
    return true;
}

void MySprite::onTouchMoved(const Touch& touch) {
    if (m_finger != touch.id) return;
    const Vec2 drag = toLocal(touch.location) - toLocal(touch.start);
    // For example, a vertical drag of 12 exceeds the tolerance of 10 and gives up the press,
    // unless the button swallows touches or measures horizontally. The later release then finds no
    // finger and does not click.
    const bool isDragged = std::abs(m_isSwallowVertical ? drag.y : drag.x) > kDragTolerance;
    if (!hits(touch.location) || (isDragged && !m_listener->swallows)) returnToRest();
}

void MySprite::onTouchEnded(const Touch& touch) {
    if (m_finger != touch.id) return;
    returnToRest();
    if (!hits(touch.location)) return;
    // Grey clicks at once; the other effects wait for the release time, so `click` checks again
    // whether the button is still enabled.
    if (m_clickEffect == ClickAction::Grey) return click();
    scheduleOnce("click", kReleaseSeconds, [this] { click(); });
}

void MySprite::onTouchCancelled(const Touch& touch) {
    if (m_finger != touch.id) return;
    stopAllActions();
    snapToRest();
}

bool MySprite::hits(Vec2 world) const {
    // Moves the point from the button's coordinates to those of the centred touch area. With a
    // button of 100 by 40 and an area of 150 by 60, the point (-20, 10) becomes (-70, -10) from
    // the centre and (5, 20) in the area, which is a hit. An empty area is never hit.
    const Vec2 fromAreaCorner = toLocal(world) - center() + m_touchAreaSize.center();
    return !m_touchAreaSize.isEmpty() && Rect::of(m_touchAreaSize).contains(fromAreaCorner);
}

// A button on a hidden tab, or scrolled out of its list, must not take the touches of what is
// shown.
bool MySprite::isReachableAt(Vec2 world) const {
    return parent()->isShown() && isUnclippedAt(*this, world);
}

bool MySprite::shrinks() const {
    return m_clickEffect == ClickAction::Shrink || m_clickEffect == ClickAction::ShrinkAlike;
}

void MySprite::showPressed() {
    if (m_clickEffect == ClickAction::Grey) setColor(colors::grey);
    if (!shrinks()) return;
    // The scale must be noted before it is set to 1, as the way back depends on it. A button that
    // rests at 0.8 is pressed towards 0.76.
    m_restScale = {scaleX(), scaleY()};
    stopAllActions();
    setScale(1);
    run(scaleTo(kPressSeconds, m_restScale.x * kPressedScale, m_restScale.y * kPressedScale));
}

void MySprite::returnToRest() {
    if (!shrinks()) return snapToRest();
    m_finger.reset();
    stopAllActions();
    run(scaleTo(kReleaseSeconds, m_restScale.x, m_restScale.y));
    // A timer, so that an owner who stops the button's actions does not leave it busy for good.
    scheduleOnce("rest", kReleaseSeconds, [this] { m_busy = false; });
}

void MySprite::snapToRest() {
    if (m_clickEffect == ClickAction::Grey) setColor(colors::white);
    if (shrinks()) setScale(m_restScale.x, m_restScale.y);
    m_finger.reset();
    m_busy = false;
}

void MySprite::click() {
    if (m_enabled) m_callback(this);
}
