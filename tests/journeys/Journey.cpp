/*
 * Runs game scripts in forked child processes and gives them the means to drive and observe the
 * game. launch and editSave both go through runInChild, so each run starts with fresh globals and
 * passes on just its files in the data folder and its exit status. Inside a run, time moves only
 * as frames are asked for, 60 to the second, and input is followed by a few frames so that the
 * game can react. The waiting, finding and tapping helpers need a started game and therefore
 * belong inside launch.
 */
#include "tests/journeys/Journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/app/Director.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/SdkTools.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace test {
namespace {

constexpr int kFinger = 0;
/// The game hears of an ad's end a tenth of a second after it.
constexpr float kAdHandBack = 0.25f;

// One word can name a node in four ways, so a search may return nodes of different kinds.
bool matches(const Node& node, const std::string& what) {
    return node.name() == what || node.shownText() == what || node.shownImage() == what ||
           drive::className(node) == what;
}

}  // namespace

Journey::Journey() {
    options.dataFolder = folder.path();
    options.assetsFolder = buildFolder() + "assets";
    options.checkJni = true;
    setNow("2024-02-14T10:00:00");
}

void Journey::setNow(const std::string& localTime) {
    options.now = drive::parseLocalTime(localTime).value();
}

int Journey::statusOf(const std::function<void()>& work) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        expectNoWarnings();
        // Test failures recorded in the child stay in its memory, so the exit status carries them.
        // exit does not unwind the stack, so the fixture is not destroyed here and the parent can
        // go on using it.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Stays -1 if there is no child to wait for. The raw status is returned, so 0 means a normal
    // exit with success, and death by a signal counts as failure too.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

void Journey::runInChild(const std::function<void()>& work) {
    // Later runs build on the save of earlier ones, so they are skipped after a failure.
    if (HasFailure()) return;
    EXPECT_EQ(statusOf(work), 0) << "the run failed";
}

void Journey::startGame() {
    m_driver = drive::Driver::start(options);
    if (!m_driver) giveUp("the game did not start");
    waitUntil("the end of loading",
              [this] { return game().sceneName() != "LoadingScene" || director().hasEnded(); });
}

void Journey::launch(const std::function<void()>& script) {
    runInChild([&] {
        startGame();
        script();
        stop();
    });
}

void Journey::editSave(const std::function<void()>& edit) {
    runInChild([&] {
        // Edits the store without starting the game. The clock must be in place before the edit,
        // which may store dates, and the folder before the store's path is built from it.
        calendar::replaceClock([this] { return options.now; });
        files::setAssetsFolder(options.assetsFolder);
        files::setWritableFolder(options.dataFolder);
        settings().open(files::writableFolder() + desktop::Host::kStoreFile);
        edit();
        // The next run is another process and can see the edit only through the file.
        settings().commit();
        settings().close();
    });
}

void Journey::beReturningPlayer(int diamonds) {
    editSave([diamonds] {
        UDManager::getInstance()->setDailyFirstOpen(false);
        GameData::getInstance()->setGuideShown(true);
        GameData::getInstance()->setFirstEnterReward(false);
        GameData::getInstance()->setDiamondNum(diamonds);
        int year, month, day, dayOfYear;
        DaysInYear(year, month, day, dayOfYear);
        // Marks today's sign-in as done, so that its dialog does not cover the home scene.
        settings().setString("latest_login", format("%d,%d,%d,%d", year, month, day, dayOfYear));
    });
}

void Journey::giveUp(const std::string& reason) const {
    // The scene is added only if the driver started, as this is also called when it did not. The
    // call does not return, and callers rely on that after finding a null node.
    ADD_FAILURE() << reason << (m_driver ? " in " + game().sceneName() : "");
    killGame();
}

void Journey::killGame() const {
    // _exit flushes no streams and runs no destructors or exit handlers, so output is flushed by
    // hand. The run ends without stop, as if the process had been killed, yet still reports its
    // failures.
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Journey::wait(float seconds) {
    // Rounding matters: 2.1f * 60 falls just below 126 and would be cut to 125.
    game().frames(static_cast<int>(std::lround(seconds * 60)));
}

void Journey::waitUntil(const std::string& what, const std::function<bool()>& holds,
                        float seconds) {
    // The condition is tested before the first frame, so nothing moves if it already holds. With
    // seconds = 1 it gives up at the 62nd test, after 61 frames.
    for (int frame = 0; !holds(); ++frame) {
        if (frame > seconds * 60) giveUp("waited in vain for " + what);
        game().frames(1);
    }
}

void Journey::waitForScene(const std::string& className) {
    waitUntil(className, [&] { return game().sceneName() == className; });
}

Node* Journey::waitFor(const std::string& what) {
    waitUntil(what, [&] { return find(what) != nullptr; });
    return find(what);
}

void Journey::waitUntilGone(const std::string& what) {
    waitUntil("the end of " + what, [&] { return find(what) == nullptr; });
}

Node* Journey::find(const std::string& what, const Node* root) const {
    const std::vector<Node*> found = findAll(what, root);
    // The last match is the one drawn last, which is the topmost.
    return found.empty() ? nullptr : found.back();
}

std::vector<Node*> Journey::findAll(const std::string& what, const Node* root) const {
    std::vector<Node*> found = game().visibleNodes();
    std::erase_if(found, [&](const Node* node) {
        return (root && !node->isDescendantOf(*root)) || !matches(*node, what);
    });
    return found;
}

bool Journey::showsText(const std::string& text, const std::string& where) {
    // Waits for the place but not for the text, which must already be there.
    return find(text, waitFor(where)) != nullptr;
}

void Journey::tap(Vec2 point) {
    input().touchDown(kFinger, point);
    input().touchUp(kFinger, point);
    game().frames(2);
}

void Journey::tap(const Node* node) {
    if (!node) giveUp("there is nothing to tap");
    tap(node->worldBox().center());
}

void Journey::tapTogether(const Node* first, const Node* second) {
    if (!first || !second) giveUp("there is nothing to tap");
    const Vec2 points[] = {first->worldBox().center(), second->worldBox().center()};
    // Both fingers are down before either lifts, so the touches overlap.
    for (const int finger : {0, 1}) input().touchDown(finger, points[finger]);
    for (const int finger : {0, 1}) input().touchUp(finger, points[finger]);
    wait(0.3f);
}

void Journey::tapTogether(const std::string& first, const std::string& second) {
    waitFor(first);
    const Node* later = waitFor(second);
    // The first node is looked up again, because frames passed while waiting for the second and
    // may have removed it.
    tapTogether(find(first), later);
}

void Journey::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    input().touchDown(kFinger, from);
    for (int step = 1; step <= kSteps; ++step) {
        game().frames(1);
        // Moves a tenth of the way per frame: from x = 270 to 450 that is 288, 306 and so on,
        // ending exactly on the target.
        input().touchMove(kFinger, from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    // The finger rests for 15 frames, so that it lifts without recent motion.
    wait(0.25f);
    input().touchUp(kFinger, to);
    game().frames(2);
}

void Journey::pressBack() {
    input().keyUp(KeyCode::Back);
    game().frames(2);
}

void Journey::watchVideo() {
    waitFor("video");
    waitUntilGone("video");
    wait(kAdHandBack);
}

void Journey::closeVideoEarly() {
    waitFor("video");
    wait(0.5f);
    tap("video_close");
    waitUntilGone("video");
    wait(kAdHandBack);
}

void Journey::waitForVideoOffer() {
    waitUntil("a video", [] { return SdkTools::getInstance()->isRewardAdLoaded(); });
}

int Journey::diamonds() const {
    return GameData::getInstance()->getDiamondNum();
}

std::vector<std::string> Journey::takeEvents() {
    std::vector<std::string> names;
    // Taking the calls empties the log, including those that are no events, so a later takeMethods
    // does not see them either.
    for (const drive::Driver::Call& call : game().takeCalls()) {
        if (call.method == "FirebaseSdk.logEvent") names.push_back(call.arguments.front());
    }
    return names;
}

std::vector<std::string> Journey::takeMethods() {
    std::vector<std::string> methods;
    for (const drive::Driver::Call& call : game().takeCalls()) methods.push_back(call.method);
    return methods;
}

float Journey::peakOfNext(float seconds, const std::function<void()>& step) {
    const std::vector<float>& sound = game().recording();
    // An index rather than an iterator, since the recording grows during the wait and may move in
    // memory. The wait must add at least one sample, as an empty range has no peak.
    const auto start = std::ssize(sound);
    if (step) step();
    wait(seconds);
    return *std::max_element(sound.begin() + start, sound.end());
}

}  // namespace test
