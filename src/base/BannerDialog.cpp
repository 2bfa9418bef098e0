/*
 * Shows the banner ad when the dialog enters the scene and hides it on exit.
 */
#include "base/BannerDialog.h"

#include "platform/SdkTools.h"

void BannerDialog::onEnter() {
    NinePNGBaseDialog::onEnter();
    SdkTools::getInstance()->setBannerAdVisible(true);
}

void BannerDialog::onExit() {
    SdkTools::getInstance()->setBannerAdVisible(false);
    NinePNGBaseDialog::onExit();
}
