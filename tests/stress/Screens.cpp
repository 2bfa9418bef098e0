/*
 * Reads the engine's scene tree to tell which screens are open, and swaps the running scene. The
 * queries build on screens(), whose order from the bottom up lets topDialog() search from the
 * back. They need a running scene and an overlay to exist.
 */
#include "tests/stress/Screens.h"

#include <algorithm>

#include "base/BaseDialog.h"
#include "base/BasicLayer.h"
#include "desktop/shell/Sheet.h"
#include "engine/app/Director.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace stress {
namespace {

bool isDialog(const Node* node) {
    return dynamic_cast<const BaseDialog*>(node) || dynamic_cast<const BasicLayer*>(node) ||
           dynamic_cast<const desktop::shell::Sheet*>(node);
}

}  // namespace

std::vector<Node*> screens() {
    std::vector<Node*> found{director().runningScene()};
    for (const Node* root : {director().runningScene(), director().overlay()}) {
        // Only direct children are looked at, so a dialog that lies deeper, or inside a hidden
        // child, is not found.
        for (Node* child : root->children()) {
            if (child->isVisible()) found.push_back(child);
        }
    }
    return found;
}

bool isShowing(const std::string& screen) {
    return std::ranges::any_of(screens(), [&](const Node* node) {
        return node->name() == screen || drive::className(*node) == screen;
    });
}

Node* topDialog() {
    const std::vector<Node*> all = screens();
    const auto found = std::find_if(all.rbegin(), all.rend(), isDialog);
    return found == all.rend() ? nullptr : *found;
}

void show(Scene* scene) {
    director().handleEvent([scene] { director().replaceScene(scene); });
}

std::string describeScreens() {
    std::string text = drive::className(*director().runningScene());
    for (const Node* node : screens()) {
        if (isDialog(node)) text += " > " + drive::className(*node);
    }
    return text;
}

}  // namespace stress
