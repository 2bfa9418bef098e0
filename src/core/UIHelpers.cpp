/*
 * Builds common screen pieces and fits captions into the room a button leaves them. The fitting
 * functions all end in `shrinkToWidth`, which sets a scale from the node's width, while the dialog
 * and blocker functions act on whichever scene is running and do nothing without one.
 */
#include "core/UIHelpers.h"

#include "core/Utils.h"
#include "engine/app/Director.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

/// What a caption leaves free at each end of its button.
constexpr float kCaptionMargin = 18;

}  // namespace

Label* addLabel(Node* parent, const std::string& text, float size, Vec2 position, Color color,
                Vec2 anchor) {
    Label* label = zel_CreateLabel(text, size, true);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return parent->add(label, position);
}

MySprite* captionedButton(const std::string& frameName, const std::string& caption,
                          float captionSize, MySprite::Callback callback, ClickAction action) {
    auto* button = MySprite::createWithSpriteFrameName(frameName, std::move(callback), action);
    Label* label = addLabel(button, caption, captionSize, button->center());
    shrinkToWidth(label, captionWidth(button));
    return button;
}

void shrinkToWidth(Node* node, float maxWidth) {
    // The scale is replaced, not multiplied: a width of 300 with room for 240 gives 0.8. Room of
    // zero or less leaves the node alone.
    if (maxWidth > 0 && node->width() > maxWidth) node->setScale(maxWidth / node->width());
}

void keepWithinWidth(Label* label, float maxWidth) {
    // The scale goes back to 1 first because `shrinkToWidth` never enlarges; otherwise a short
    // text that follows a long one would stay small.
    const auto fit = [label, maxWidth] {
        label->setScale(1);
        shrinkToWidth(label, maxWidth);
    };
    label->setResizeCallback(fit);
    fit();
}

float captionWidth(const Node* button) {
    return button->width() - 2 * kCaptionMargin;
}

void fitIconAndLabel(const Node* button, Node* icon, Node* label, float gap) {
    if (!button || !icon || !label) return;
    // An icon follows the curve of the button's end, so it needs only half the margin.
    label->setScale(1);
    // For a button 200 wide, an icon of 40 and a gap of 8, the label gets 200 - 27 - 40 - 8 = 125.
    shrinkToWidth(label, button->width() - 1.5f * kCaptionMargin - icon->width() - gap);
    AlignBtnCenter(button, icon, label, gap);
}

void showDialog(Node* dialog, const std::string& name, int z) {
    Scene* scene = director().runningScene();
    // Dialogs without a name skip the check and can be stacked.
    if (!scene || !dialog || (!name.empty() && scene->childNamed(name))) return;
    dialog->setName(name);
    scene->addChild(dialog, z);
}

void setTouchBlocker(int tag, bool blocks) {
    Scene* scene = director().runningScene();
    if (!scene) return;
    if (!blocks) return scene->removeChildWithTag(tag);
    // At most one blocker per tag is added, so a single call with false lifts it however often it
    // was requested.
    if (scene->childWithTag(tag)) return;
    auto* blocker = make<ImageView>("common_img_alpha.png", TextureKind::File);
    blocker->setTouchEnabled(true);
    blocker->setCapInsets({4, 4, 1, 1});
    blocker->setSize(windowSize());
    blocker->setTag(tag);
    scene->add(blocker, windowSize().center(), zorder::kTouchBlocker);
}
