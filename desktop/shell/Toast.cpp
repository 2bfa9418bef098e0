/*
 * Shows one notice at a time on the overlay, where the node's name tells whether one is up.
 * `showToast` replaces the current notice at once, while `showAfterOthers` and `announce` check a
 * condition on each tick and call `showToast` when it holds. The toast's own actions remove it at
 * the end, which frees the place for those that wait.
 */
#include "desktop/shell/Toast.h"

#include <algorithm>
#include <cmath>

#include "desktop/shell/Look.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "game/GameScene.h"

using namespace engine;

namespace desktop::shell {
namespace {

constexpr const char* kName = "toast";
constexpr float kFontSize = 27;
constexpr float kLineWidth = 590;

/// On one line if it fits; otherwise with room to spare, since lines break between words.
Label* fittedLabel(const std::string& text) {
    Label* line = label(text, kFontSize);
    if (line->width() <= kLineWidth) return line;
    // A text 1000 wide gives 1100 / 590 = 1.86, so two lines. Six lines are the most it gets.
    const float lines = std::min(std::ceil(line->width() * 1.1f / kLineWidth), 6.0f);
    return paragraph(text, kFontSize, {kLineWidth, line->height() * lines});
}

bool isFree() {
    return !director().overlay()->childNamed(kName);
}

bool hasPlayersAttention() {
    // The cast also gives null when no scene is running, which counts as not playing.
    const bool isPlaying = dynamic_cast<GameScene*>(director().runningScene()) != nullptr;
    return !isPlaying && isFree();
}

/// Shows the toast on the first tick on which `isTime` holds.
void showWhen(const std::string& text, bool (*isTime)()) {
    director().overlay()->scheduleEachTick(text, [text, isTime](float) {
        // When several texts wait, the first one to pass puts up its toast, and the others then
        // find the place taken and go on waiting.
        if (!isTime()) return;
        director().overlay()->unschedule(text);
        showToast(text);
    });
}

}  // namespace

void showToast(const std::string& text) {
    if (text.empty()) return;
    Scene* overlay = director().overlay();
    if (Node* previous = overlay->childNamed(kName)) previous->removeFromParent();

    Label* message = fittedLabel(text);
    Node* toast = panel("shell_toast.png", {message->width() + 64, message->height() + 32});
    toast->setName(kName);
    toast->setAnchorPoint(anchor::bottom);
    // Lets the message fade together with its panel.
    toast->setCascadesOpacity(true);
    toast->setOpacity(0);
    toast->add(message, toast->center());
    overlay->add(toast, {windowSize().width / 2, 140}, kToastDepth);

    // Counts bytes, 15 to the second: 60 bytes stay for 4 seconds, and 15 bytes get the minimum of
    // 2.
    const float readingTime = std::clamp(static_cast<float>(text.size()) / 15, 2.0f, 8.0f);
    toast->run(sequence(fadeIn(0.15f), delay(readingTime), fadeOut(0.3f), removeSelf()));
}

void showAfterOthers(const std::string& text) {
    showWhen(text, isFree);
}

void announce(const std::string& text) {
    showWhen(text, hasPlayersAttention);
}

}  // namespace desktop::shell
