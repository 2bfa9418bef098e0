/*
 * Builds a modal dialog when it enters the scene and takes it down again when it closes. Entering
 * first adds a listener that claims touches and wheel turns, then calls the virtual initView,
 * where subclasses add their content. The container exists only if the dialog has a size, and the
 * title bar and cancel button both hang on it. The cancel button and the back key share one
 * closing path, which runs the callback before the dialog leaves its parent.
 */
#include "base/BaseDialog.h"

#include "core/MySprite.h"
#include "core/UIHelpers.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"

using namespace engine;

namespace {

constexpr int kBlockerTag = 10102;
constexpr float kCancelMargin = 20;

}  // namespace

// The mask is 2 units larger than the window each way, so that it overlaps every edge by 1, and
// depth -1 puts it behind the parent's content. It is centred by window coordinates, which suits a
// parent whose origin is the window's corner.
NineSliceSprite* create_9scale_mask(Node* parent) {
    const Size window = windowSize();
    auto* mask = NineSliceSprite::fromFrame("common_img_mask.png", {2, 2, 2, 2});
    mask->setSize({window.width + 2, window.height + 2});
    mask->setOpacity(178);
    return parent->add(mask, window.center(), -1);
}

void BaseDialog::BasicDialogTouchEnable(bool enable) {
    setTouchBlocker(kBlockerTag, !enable);
}

void BaseDialog::onEnter() {
    m_listener = addListener();
    m_listener->onTouchBegan = [](const Touch&) { return true; };
    m_listener->onWheel = [](Vec2, float) { return true; };
    initView();
}

void BaseDialog::onExit() {
    removeListener(std::exchange(m_listener, nullptr));
    if (m_container) m_container->stopAllActions();
}

void BaseDialog::initView() {
    m_mask = create_9scale_mask(this);
    // Without a size the container and the cancel button stay null, so an override must check
    // getContainer() before it adds anything.
    if (m_bgSize.isEmpty()) return;
    m_container = make<Node>();
    addPanel(m_container, 1);
    if (!m_cancelPNG.empty()) addCancelButton();
}

void BaseDialog::addPanel(Node* panel, int z) {
    panel->setSize(m_bgSize);
    panel->setAnchorPoint(anchor::middle);
    // Any panel added in the same pass swells and settles in step with the others, for 0.25
    // seconds in all.
    panel->run(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.1f, 1)));
    add(panel, windowSize().at({0.5f, 0.54f}), z);
}

void BaseDialog::addCancelButton() {
    m_cancelButton = MySprite::createWithSpriteFrameName(
        m_cancelPNG, [this](MySprite* sender) { onCancelClick(sender); });
    m_cancelButton->setTouchAreaSizeScale(2);
    // With the default size of 600 by 500 the corner is (580, 480); a button of 60 by 60 then sits
    // at (550, 450).
    const Vec2 corner{m_bgSize.width - kCancelMargin, m_bgSize.height - kCancelMargin};
    m_container->add(m_cancelButton, corner - m_cancelButton->center(), 1);
}

// Needs the container, so call it only after initView has run with a size that is not empty. A bar
// 200 wide on a dialog 600 wide is scaled by 601 / 200 = 3.005; a bar of no width is left
// unscaled, which avoids dividing by zero.
Sprite* BaseDialog::addTitleBar(const std::string& frameName) {
    auto* bar = Sprite::fromFrame(frameName);
    bar->setAnchorPoint(anchor::top);
    if (bar->width() > 0) bar->setScaleX((m_bgSize.width + 1) / bar->width());
    return m_container->add(bar, belowTop(0));
}

// The callbacks are called through copies, because one may replace itself.

void BaseDialog::onCancelClick(Object*) {
    if (const Callback callback = m_cancelCallback) callback(this);
    removeFromParent();
}

void BaseDialog::onConfirmClick(Object*) {
    if (const Callback callback = m_confirmCallback) {
        callback(this);
        removeFromParent();
    }
}

void BaseDialog::onClickKeyBack() {
    // Going through onCancelClick lets a subclass's override handle the key as well as the button.
    if (m_cancelButton && m_cancelButton->isShown()) onCancelClick(m_cancelButton);
}
