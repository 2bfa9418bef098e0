/*
 * Fills a banner panel with a title, a question and two answer buttons. The orange button passes
 * its click to the inherited cancel handler, while the grey one ends the application through the
 * director. The base view is built first, because the pieces go into its container. They are
 * placed from the panel size, which the constructor has set by then.
 */
#include "home/QuitGameDialog.h"

#include "core/CStrinCfg.h"
#include "core/UIHelpers.h"
#include "engine/app/Director.h"

using namespace engine;

QuitGameDialog::QuitGameDialog() {
    setBgSize({660, 460});
}

void QuitGameDialog::initView() {
    BannerDialog::initView();
    addTitleBar("common_img_dialog_top_a.png");
    addLabel(getContainer(), localized("dialog_quit_title"), 50, belowTop(61));
    addQuestion();
    addAnswers();
}

void QuitGameDialog::addQuestion() {
    const float panelWidth = getBgSize().width;
    Label* question = addLabel(getContainer(), localized("dialog_quit_desc"), 45,
                               {panelWidth / 2, 232}, {152, 72, 255});
    question->setBox({panelWidth - 20, 140});
    question->setAlignment(HAlign::Center, VAlign::Center);
    question->setShrinksToFit(true);
}

void QuitGameDialog::addAnswers() {
    // Takes x as an offset from the middle: on the 660 wide panel, 160 and -160 put the button
    // centres at 490 and 170.
    const auto addAnswer = [this](const char* frame, const char* textKey, float x,
                                  MySprite::Callback onClick) {
        getContainer()->add(captionedButton(frame, localized(textKey), 33, std::move(onClick)),
                            {getBgSize().width / 2 + x, 90});
    };
    addAnswer("common_btn_orange.png", "dialog_quit_no", 160,
              [this](MySprite* sender) { onCancelClick(sender); });
    addAnswer("common_btn_gray.png", "dialog_quit_yes", -160, [](MySprite*) { onQuit(); });
}

void QuitGameDialog::onQuit() {
    director().end();
}
