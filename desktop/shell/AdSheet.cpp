/*
 * Builds a sheet with a turning record above a countdown bar. The bar's action is also the timer:
 * when it ends, it closes the sheet with yes.
 */
#include "desktop/shell/AdSheet.h"

#include "desktop/shell/Look.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"

using namespace engine;

namespace desktop::shell {
namespace {

// Shared by the record and the bar, so that the record completes its one turn just as the bar
// fills.
constexpr float kSeconds = 3;

}  // namespace

AdSheet::AdSheet(const std::string& name, const std::string& title, const std::string& text,
                 Answer answer)
    : Sheet(name, title, 650, std::move(answer)) {
    addScreen();
    addCountdown();
    card()->add(paragraph(text, 28, {600, 50}, kNoteColor), {kWidth / 2, 66});
}

void AdSheet::addScreen() {
    Node* screen = card()->add(picture("shell_screen.png"), {kWidth / 2, 332});
    Node* record = screen->add(picture("shell_record.png"), screen->center());
    record->run(rotateBy(kSeconds, 360));
}

void AdSheet::addCountdown() {
    Node* track = card()->add(picture("shell_bar_track.png"), {kWidth / 2, 124});
    auto* bar = track->add(make<ProgressTimer>(picture("shell_bar_fill.png")), track->center());
    bar->setType(ProgressTimer::Type::Bar);
    // The sequence holds back the closing call until the bar has reached 100.
    bar->run(sequence(progressTo(kSeconds, 100), call([this] { close(true); })));
}

}  // namespace desktop::shell
