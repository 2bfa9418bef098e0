/*
 * Fixes the panel width at 660, and so the limit for a line at 600, whatever the height.
 */
#include "home/SettingDialog.h"

#include "core/UIHelpers.h"

using namespace engine;

SettingDialog::SettingDialog(float height) {
    setBgSize({660, height});
}

void SettingDialog::addLine(const std::string& text, float size, Vec2 position, Color color) {
    shrinkToWidth(addLabel(getContainer(), text, size, position, color), getBgSize().width - 60);
}
