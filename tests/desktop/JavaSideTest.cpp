/*
 * Sets up the folders and the Java side for the desktop tests and drives the game tick by tick.
 * Standard error is captured from the end of SetUp() until TearDown(), which fails the test if a
 * warning or exception was written. The helpers that look for nodes search the director's overlay.
 */
#include "tests/desktop/JavaSideTest.h"

#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "core/PlatformFunc.h"
#include "core/UITools.h"
#include "engine/storage/Files.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace test {

void JavaSideTest::SetUp() {
    DrawingTest::SetUp();
    files::setAssetsFolder(buildFolder() + "assets");
    files::setWritableFolder(folder.path());
    FileManager::addFileSearchPath(AppSettings::kFile, "SearchPaths");
    testing::internal::CaptureStderr();
}

void JavaSideTest::TearDown() {
    using testing::ContainsRegex;
    // Comes before the captured text is read, so warnings from taking the scene down count too.
    DrawingTest::TearDown();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                Not(ContainsRegex("WARNING|[Ee]xception in|threw")));
}

void JavaSideTest::start(desktop::Properties changes) {
    desktop::Options options{.dataFolder = folder.path(), .checkJni = true};
    // merge() adds just the keys that are absent, so the test's changes win over the defaults.
    changes.merge(options.properties);
    options.properties = changes;
    m_java = desktop::JavaSide::start(options);
    ASSERT_TRUE(m_java);
    sdk.setIsSupportAdDevice(PlatformFunc::isSupportAdDevice());
}

void JavaSideTest::startAndLoadAds(desktop::Properties changes) {
    start(std::move(changes));
    // The loads come at about 0, 5 and 10 seconds.
    wait(11);
}

void JavaSideTest::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // Lets pending Java work finish first, so results do not depend on thread timing.
        if (m_java) m_java->waitUntilIdle();
        test::tick();
    }
}

void JavaSideTest::wait(float seconds) {
    tick(static_cast<int>(std::lround(seconds * 60)));
}

Node* JavaSideTest::find(const std::string& name) {
    return director().overlay()->find(name);
}

void JavaSideTest::tap(const std::string& name) {
    const Node* button = find(name);
    ASSERT_TRUE(button) << name;
    test::tap(button->worldBox().center());
    wait(0.2f);
}

std::string JavaSideTest::toast() {
    const Node* toast = find("toast");
    return toast ? toast->children().front()->shownText() : "";
}

bool JavaSideTest::touchesAreBlocked() {
    return UITools::getInstance()->getDisTouchCount() > 0;
}

}  // namespace test
