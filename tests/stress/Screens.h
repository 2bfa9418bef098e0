#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace stress {

/// The running scene and its visible children, among them the tabs and dialogs, then the shell's
/// sheets; from the bottom up.
std::vector<engine::Node*> screens();
/// Whether one of them has that class or name.
bool isShowing(const std::string& screen);
/// The topmost dialog or sheet; null when the scene lies open.
engine::Node* topDialog();
/// Replaces the scene at once.
void show(engine::Scene* scene);
/// The scene's and the dialogs' classes, for a message.
std::string describeScreens();

}  // namespace stress
