/*
 * Finds nodes in loaded layouts, attaches click handling to them and offers helpers for placing
 * and animating them. Wired images ask the shared instance at the moment of a touch whether clicks
 * are accepted, so flipping a switch affects images that were wired long before. Touch blocking is
 * counted: `setTouchEnable` derives both the button switch and a scene-wide blocker from the
 * count.
 */
#include "core/UITools.h"

#include <algorithm>
#include <memory>

#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/LayoutFile.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

constexpr int kPressActionTag = 10001;
constexpr int kBlockerTag = 10101;

template <class T>
T* seek(Node* root, const std::string& name) {
    return dynamic_cast<T*>(UITools::seekNodeByName(root, name));
}

bool acceptsClicks() {
    const UITools* tools = UITools::getInstance();
    return tools->getBtnTouchEnable() && !tools->getIsScrollviewScroll();
}

void playClickNote() {
    SongDataManager::shared()->playClickEffect();
}

/// The touch callback of a button image. Copies of it share whether the image is pressed.
class ButtonPress {
public:
    explicit ButtonPress(UITools::Callback callback) : m_callback(std::move(callback)) {}

    // A press shrinks the image and the next phase, whichever it is, restores it. The callback
    // comes last, on Ended, when the image is already back at full size.
    void operator()(Widget* image, Widget::TouchPhase phase) const {
        // Even while clicks are silenced, or a press that turns into a drag would stay shrunk.
        if (std::exchange(*m_isShrunk, false)) unshrink(*image);
        if (!acceptsClicks()) return;
        if (phase == Widget::TouchPhase::Began) press(*image);
        if (phase == Widget::TouchPhase::Ended) m_callback(image);
    }

private:
    void press(Widget& image) const {
        playClickNote();
        // Ends any earlier press animation, so the shrinking starts from full size.
        unshrink(image);
        image.run(scaleTo(0.05f, 0.95f), kPressActionTag);
        *m_isShrunk = true;
    }

    static void unshrink(Widget& image) {
        // Stopped before the scale is set, since a running action would go on changing it.
        image.stopAction(kPressActionTag);
        image.setScale(1);
    }

    UITools::Callback m_callback;
    // Held by pointer because the call operator is const and the callback may be copied; with a
    // plain bool, one copy could shrink the image and another not know of it.
    std::shared_ptr<bool> m_isShrunk = std::make_shared<bool>(false);
};

// Accepts the null of a failed search and passes it on. Without a callback the image is shown, but
// its touch setting is left as it was.
ImageView* wireButton(ImageView* image, UITools::Callback callback) {
    if (!image) return nullptr;
    image->setVisible(true);
    if (!callback) return image;
    image->setTouchEnabled(true);
    image->setTouchCallback(ButtonPress(std::move(callback)));
    return image;
}

// The marker may stand anywhere in a name. The root itself is not tested, and the search goes on
// below a marked node, so a marked node inside another is scaled by both.
void scaleMarkedDescendants(const Node& node, float scale) {
    for (const auto& child : node.children()) {
        if (child->name().find("AdaptWidth") != std::string::npos) child->setScale(scale);
        scaleMarkedDescendants(*child, scale);
    }
}

void adaptToWindow(Node& root) {
    const Size window = windowSize();
    root.setAnchorPoint(anchor::middle);
    root.setPosition(window.center());
    // Besides finding the background, this call makes it visible and turns its touches off, as it
    // passes no callback.
    Node* background = UITools::initImageView(&root, "Img_Bg");
    if (background &&
        (background->width() < window.width || background->height() < window.height)) {
        UITools::resetBgScale(background);
    }
    // What hangs from the top stays clear of a notch.
    const int notch = PlatformFunc::getInstance()->getTopNotchHeight();
    // With a window 1280 high and a notch of 80, the node lands at 1200.
    if (Node* top = root.find("Node_Top")) top->setY(window.height - notch);
    if (Node* bottom = root.find("Node_Bottom")) bottom->setY(0);
    // A window 1080 wide gives 1080 / 720 = 1.5.
    scaleMarkedDescendants(root, window.width / UITools::kDesignWidth);
}

}  // namespace

UITools* UITools::getInstance() {
    static auto* instance = new UITools;
    return instance;
}

Node* UITools::getUIRootNode(const std::string& path, bool raw) {
    if (raw) return layout::load(path);
    Node* root = layout::loadFitted(path, windowSize());
    if (root) adaptToWindow(*root);
    return root;
}

Node* UITools::seekNodeByName(Node* root, const std::string& name) {
    return root ? root->find(name) : nullptr;
}

ImageView* UITools::initImageView(Node* root, const std::string& name, Callback callback,
                                  bool visible) {
    auto* image = seek<ImageView>(root, name);
    if (!image) return nullptr;
    image->setVisible(visible);
    // Tested before the callback is moved into the lambda below, which leaves it unspecified.
    image->setTouchEnabled(callback != nullptr);
    if (!callback) return image;
    image->setClickCallback([callback = std::move(callback)](Widget* sender) {
        if (!acceptsClicks()) return;
        playClickNote();
        callback(sender);
    });
    return image;
}

ImageView* UITools::initBtnImageView(Node* root, const std::string& name, Callback callback) {
    return wireButton(seek<ImageView>(root, name), std::move(callback));
}

ImageView* UITools::initBtnImageView(const std::string& image, Callback callback,
                                     TextureKind kind) {
    return wireButton(make<ImageView>(image, kind), std::move(callback));
}

Text* UITools::initText(Node* root, const std::string& name) {
    auto* text = seek<Text>(root, name);
    if (text) text->label().setShrinksToFit(true);
    return text;
}

void UITools::loadImageTexture(ImageView* image, const std::string& name, bool resize,
                               TextureKind kind) {
    if (!image) return;
    // A later call with a name loads the picture but does not show the image again; that is up to
    // the caller.
    if (name.empty()) return image->setVisible(false);
    image->loadTexture(name, kind);
    if (resize) image->setSize(image->textureSize());
}

void UITools::resetBgScale(Node* background) {
    if (!background || background->size().isEmpty()) return;
    const Size window = windowSize();
    // The larger ratio covers both directions. For a 720 x 1560 background in a 1080 x 1920 window
    // the ratios are 1.5 and about 1.23; 1.5 makes it 1080 x 2340. The check for an empty size
    // prevents a division by zero.
    background->setScale(
        std::max(window.width / background->width(), window.height / background->height()));
}

bool UITools::changeParent(Node* node, Node* newParent, int z) {
    if (!node || !newParent || !node->parent()) return false;
    // The position on the screen has to be taken while the node still hangs from its old parent.
    const Vec2 place = newParent->toLocal(node->worldPosition());
    node->removeFromParent();
    newParent->add(node, place, z);
    return true;
}

void UITools::playStudioAction(Node* node, const std::string& path, const std::string& animation,
                               bool loop, std::function<void()> onLastFrame) {
    if (!node) return;
    // Looked up before anything is stopped, so a missing timeline leaves the node's current
    // actions running.
    Action timeline = layout::timeline(path, animation, loop, std::move(onLastFrame));
    if (!timeline) return;
    node->stopAllActions();
    node->run(std::move(timeline));
}

Sprite* UITools::createSlashOnNode(Node* node, const std::string& stencilFrame,
                                   const std::string& shineFrame, float sweepTime, float fadeTime,
                                   bool repeats, float endDelay, float startDelay) {
    if (!node) return nullptr;
    auto* stencil = Sprite::fromFrame(stencilFrame);
    stencil->setPosition(node->center());
    auto* clipper = make<ClippingNode>(stencil, 0.05f);
    node->addChild(clipper);

    const Vec2 start{0, node->height() / 2};
    auto* shine = clipper->add(Sprite::fromFrame(shineFrame), start);
    if (shine->height() > 0) shine->setScale(node->height() / shine->height());
    shine->setOpacity(0);

    // The sweep runs past the right edge by the shine's unscaled width.
    const Vec2 end{node->width() + shine->width(), start.y};
    // Each round, the start delay included, begins by moving the still invisible shine back to the
    // left edge. With delays of 0.5 and 2, a fade of 0.2 and a sweep of 1, a round takes 0.5 + 3 ×
    // 0.2 + 1 + 2 = 4.1 seconds.
    Action sweep = sequence(delay(startDelay), moveTo(fadeTime, start), fadeIn(fadeTime),
                            moveTo(sweepTime, end), fadeOut(fadeTime), delay(endDelay));
    shine->run(repeats ? forever(std::move(sweep)) : std::move(sweep));
    return shine;
}

void UITools::alignCenterPosX(const Node* parent, Node* left, Node* right, float gap,
                              float offsetY) {
    if (!parent || !left || !right) return;
    // Half the difference in width moves the gap off centre so that the pair as a whole is
    // centred. With widths 100 and 60 and a gap of 10, the gap's middle lies 20 to the right; the
    // nodes then span -85 to 15 and 25 to 85. Both nodes keep their new anchor points.
    const float imbalance = left->width() * left->scaleX() - right->width() * right->scaleX();
    const Vec2 gapCenter = parent->center() + Vec2{imbalance / 2, offsetY};
    left->setAnchorPoint(anchor::right);
    left->setPosition(gapCenter - Vec2{gap / 2, 0});
    right->setAnchorPoint(anchor::left);
    right->setPosition(gapCenter + Vec2{gap / 2, 0});
}

void UITools::setTouchEnable(bool enable) {
    // Two calls with false need two with true. A surplus true stops at 0, so it cannot cancel a
    // later false. The button switch is overwritten each time, whatever `setBtnTouchEnable` had
    // set.
    m_disTouchCount = std::max(m_disTouchCount + (enable ? -1 : 1), 0);
    m_btnTouchEnable = m_disTouchCount == 0;
    setTouchBlocker(kBlockerTag, m_disTouchCount > 0);
}
