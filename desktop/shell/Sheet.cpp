/*
 * Builds a card over a dimming layer and turns its buttons and the back key into a yes or no. The
 * constructor assembles the nodes and the input listener, but nothing shows until `open` puts the
 * sheet on the overlay. Buttons made by `addButton` and the back key all end in `close`, which
 * takes the sheet away and passes the answer on.
 */
#include "desktop/shell/Sheet.h"

#include "desktop/shell/Look.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/input/InputListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "platform/OneShot.h"

using namespace engine;

namespace desktop::shell {

Sheet::Sheet(const std::string& name, const std::string& title, float height, Answer answer)
    : m_answer(std::move(answer)), m_card(panel("common_img_dialog_bg.png", {kWidth, height})) {
    setName(name);
    addChild(make<ColorLayer>(Color{7, 8, 26}, 200));
    add(m_card, center());
    addTitleBar(title);
    takeAllInput();
}

void Sheet::open() {
    director().overlay()->addChild(this, kSheetDepth);
    m_card->setScale(0.9f);
    // Only the card is scaled, not the dimming layer. BackOut takes it a little past full size
    // before it settles.
    m_card->run(scaleTo(0.2f, 1, Ease::BackOut));
}

void Sheet::close(bool yes) {
    // The sheet leaves the overlay first, so the answer's handler already runs without it there.
    removeFromParent();
    fireOnce(m_answer, yes);
}

void Sheet::addTitleBar(const std::string& title) {
    Node* bar = picture("common_img_dialog_top_a.png");
    // Half a bar below the card's top edge: a card 400 high with a bar of 80 gives 360. The close
    // button sits at the same height.
    const float middle = m_card->height() - bar->height() / 2;
    bar->add(label(title, 40), bar->center());
    m_card->add(bar, {kWidth / 2, middle});
    addButton("close", "common_btn_cancel.png", {kWidth - 56, middle}, false);
}

Widget* Sheet::addButton(const std::string& role, const std::string& frame, Vec2 position,
                         bool yes) {
    auto* button = make<Button>(loadedFrame(frame), [this, yes](Widget*) { close(yes); });
    button->setName(name() + '_' + role);
    return m_card->add(button, position);
}

void Sheet::takeAllInput() {
    InputListener* listener = addListener();
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onWheel = [](Vec2, float) { return true; };
    listener->onKeyReleased = [this](KeyCode key) {
        // Other keys are swallowed without effect.
        if (key == KeyCode::Back) close(false);
        return true;
    };
}

}  // namespace desktop::shell
