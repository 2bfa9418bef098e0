/*
 * Adds a stretched background at depth 0, under the container at depth 1, unless the dialog is
 * only a mask.
 */
#include "base/NinePNGBaseDialog.h"

using namespace engine;

void NinePNGBaseDialog::initView() {
    BaseDialog::initView();
    if (!getContainer()) return;
    m_containerBg = NineSliceSprite::fromFrame("common_img_dialog_bg.png", {55, 55, 10, 10});
    addPanel(m_containerBg, 0);
}
