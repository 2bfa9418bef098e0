#pragma once

#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// For tests of the game's widgets: a running scene, and the built assets with their common sheet.
class WidgetTest : public DrawingTest {
protected:
    using DrawingTest::DrawingTest;

    void SetUp() override {
        DrawingTest::SetUp();
        engine::files::setAssetsFolder(buildFolder() + "assets");
        FileManager::addFileSearchPath(AppSettings::kFile, "SearchPaths");
        engine::spriteFrames().loadSheet("CommonRes.plist");
    }

    /// A tap, and the tick that a button waits before it calls back.
    static void click(engine::Vec2 point) {
        tap(point);
        tick();
    }
};

}  // namespace test
