/*
 * Builds a prompt with a star picture and two answers, and ties it to the shared rating record.
 * Building the view already counts as a showing, so a refusal needs no bookkeeping and only
 * removes the dialog. Agreement also stops further prompts.
 */
#include "home/RateUsDialog.h"

#include "core/CStrinCfg.h"
#include "core/PlatformFunc.h"
#include "core/UIHelpers.h"
#include "home/RateDataMgr.h"

using namespace engine;

void RateUsDialog::open() {
    showDialog(make<RateUsDialog>(), dialogs::kRate);
}

RateUsDialog::RateUsDialog() : SettingDialog(630) {}

void RateUsDialog::initView() {
    SettingDialog::initView();
    addTitleBar(kTallTitleBar);
    addMessage();
    addAnswers();
    RateDataMgr::getIntance()->show();
}

void RateUsDialog::addMessage() {
    addLine(localized("dialog_title_rate"), 50, belowTop(110));
    getContainer()->add(Sprite::fromFrame("set_rate_img_star.png"), belowTop(270));
    addLine(localized("dialog_rate_desc"), 45, {getBgSize().width / 2, 232}, {152, 72, 255});
}

void RateUsDialog::addAnswers() {
    const float middle = getBgSize().width / 2;
    getContainer()->add(captionedButton(kYellowButton, localized("dialog_rate_yes"), 33,
                                        [this](MySprite*) { onYesClick(); }),
                        {middle + 166, 95});
    // Sits as far left of the middle as the other button is right of it: 330 - 166 = 164 against
    // 496.
    getContainer()->add(captionedButton(kGrayButton, localized("dialog_rate_no"), 33,
                                        [this](MySprite*) { onNoClick(); }),
                        {middle - 166, 95});
}

void RateUsDialog::onYesClick() {
    // The record is updated before the platform call, so it doesn't depend on how that call ends.
    RateDataMgr::getIntance()->stopAsking();
    PlatformFunc::rateGame();
    removeFromParent();
}

void RateUsDialog::onNoClick() {
    removeFromParent();
}
