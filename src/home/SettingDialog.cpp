#include "home/SettingDialog.h"

#include "engine/app/Director.h"

using namespace engine;

SettingDialog::SettingDialog(float height) {
    setBgSize({660, height});
}

bool SettingDialog::canOpen(const char* name) {
    const Scene* scene = director().runningScene();
    return scene && !scene->childNamed(name);
}

void SettingDialog::addLine(const std::string& text, float size, Vec2 position, Color color) {
    shrinkToWidth(addLabel(getContainer(), text, size, position, color), getBgSize().width - 60);
}
