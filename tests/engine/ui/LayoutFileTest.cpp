/*
 * Builds node trees and timelines from small JSON files and checks the geometry, the pixels, the
 * refusal of bad input and the playback. The fixture writes a font, an image, a sprite sheet and
 * two layouts into a temporary assets folder, and the tests load them by relative name. Timelines
 * run as actions on the loaded root, which moves them on as the test waits.
 */
#include "engine/ui/LayoutFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/FontFixtures.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;

namespace {

// One frame of 6 by 6, cut from inside the white image of 8 by 8.
constexpr const char* kSheet = R"(<plist><dict><key>image</key><string>white.png</string>
<key>frames</key><dict><key>dot.png</key><dict>
<key>x</key><integer>1</integer><key>y</key><integer>1</integer>
<key>width</key><integer>6</integer><key>height</key><integer>6</integer>
</dict></dict></dict></plist>)";

// Relative and absolute parts add up. Fitted to 320 by 240, the panel is 0.5 * 320 + 10 = 170 wide
// and lies at 1 * 240 - 40 = 200. "Fill" is far larger than the panel, so that its clipping shows.
constexpr const char* kScreen = R"({"sheets": ["sheet.plist"], "root": {"size": [100, 100],
  "children": [
    {"name": "Bar", "type": "bar", "file": "white.png", "percent": 25, "z": 2, "visible": false},
    {"name": "Panel", "type": "panel", "relativeSize": [0.5, 0], "size": [10, 40],
     "relativePosition": [0, 1], "position": [5, -40], "clips": true, "touchable": true,
     "children": [{"name": "Fill", "type": "image", "frame": "dot.png", "insets": [2, 2, 2, 2],
                   "size": [999, 999], "color": "#00FF00", "opacity": 128}]},
    {"name": "Dot", "type": "sprite", "frame": "dot.png", "anchor": [0, 0], "scale": 2},
    {"name": "Title", "type": "text", "text": "A", "fontSize": 40,
     "size": [100, 100], "position": [200, 100]}]}})";

// The easing named in a key shapes the stretch that leads up to it. "Elsewhere" matches no node,
// and its track must not hinder the others.
constexpr const char* kAnimated = R"({"root": {"name": "Root", "children": [{"name": "Hand"}]},
  "timelines": {"Wave": {"duration": 1, "tracks": [
    {"node": "Root", "property": "x", "keys": [[0, 10], [0.5, 20], [1, 120, "sineIn"]]},
    {"node": "Hand", "property": "opacity", "keys": [[0.5, 0], [1, 255, "backOut"]]},
    {"node": "Elsewhere", "property": "y", "keys": [[0, 1]]}]}}})";

class LayoutFileTest : public DrawingTest {
protected:
    LayoutFileTest() : DrawingTest({320, 240}) {
        files::setAssetsFolder(folder.path());
        writeBlockFont(folder, "fonts/bmfont.fnt");
        Image::filled(8, 8, kWhite).save(folder.path("white.png"));
        folder.write("sheet.plist", kSheet);
        folder.write("screen.csb", kScreen);
        folder.write("animated.csb", kAnimated);
    }

    Node* playWave(bool loop, std::function<void()> onLastFrame) {
        Node* root = scene()->add(layout::load("animated.csb"), {});
        root->run(layout::timeline("animated.csb", "Wave", loop, std::move(onLastFrame)));
        return root;
    }

    TemporaryFolder folder;
};

TEST_F(LayoutFileTest, BuildsAndFitsWhatTheFileDescribes) {
    Node* root = scene()->add(layout::loadFitted("screen.csb", {320, 240}), {});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->find("Panel")->worldBox(), (Rect{5, 200, 170, 40}));
    EXPECT_TRUE(dynamic_cast<Widget&>(*root->find("Panel")).isTouchEnabled());
    EXPECT_FALSE(dynamic_cast<Widget&>(*root->find("Fill")).isTouchEnabled());
    EXPECT_EQ(root->find("Dot")->worldBox(), (Rect{0, 0, 12, 12}));
    // "Bar" comes first in the file, but its z of 2 sorts it behind its siblings in the list.
    EXPECT_EQ(dynamic_cast<LoadingBar&>(*root->children().back()).percent(), 25);

    draw();
    EXPECT_EQ(countPixels(looksLike({0, 128, 0})), 170 * 40);
    // The dot at double scale and the title, whose block of 8 by 16 is doubled by font size 40.
    // The bar is white too and would add to the count if it were drawn.
    EXPECT_EQ(countPixels(looksLike(kWhite)), 12 * 12 + 16 * 32);
    EXPECT_THAT(pixelAt({200, 100}), looksLike(kWhite));
}

TEST_F(LayoutFileTest, OnlyARootWithASizeIsFitted) {
    EXPECT_EQ(layout::load("screen.csb")->size(), (Size{100, 100}));
    EXPECT_EQ(layout::loadFitted("animated.csb", {320, 240})->size(), Size{});
}

TEST_F(LayoutFileTest, AFileIsReadOnce) {
    layout::load("animated.csb");
    folder.write("animated.csb", "damaged meanwhile");
    // The second load has to come from memory, since the file no longer holds a layout.
    EXPECT_TRUE(layout::load("animated.csb"));
}

TEST_F(LayoutFileTest, BadInputGivesOneWarningAndNothing) {
    // Well-formed JSON whose one fault is its depth; it has to be refused with a warning, not
    // exhaust the stack.
    std::string nested = R"({"root": )";
    for (int i = 0; i < 50000; ++i) nested += R"({"children": [)";
    for (int i = 0; i < 50000; ++i) nested += "]}";
    // The root is valid here, so a refusal by load() shows that bad keys spoil the whole file.
    const auto withKeys = [](const char* keys) {
        return format(R"({"root": {}, "timelines": {"A": {"duration": 1, "tracks":
                         [{"node": "N", "property": "x", "keys": %s}]}}})",
                      keys);
    };
    const std::string texts[] = {
        "",
        R"({"root": {"name": "cut)",
        "[]",
        "{}",
        R"({"root": {}, "sheets": [7]})",
        R"({"root": {"type": "window"}})",
        R"({"root": {"children": [{"position": [1]}]}})",
        R"({"root": {"children": {}}})",
        R"({"root": {"opacity": 256}})",
        R"({"root": {"rotation": 1e300}})",
        R"({"root": {"color": "red"}})",
        withKeys("[]"),
        withKeys("[[1, 0], [0, 0]]"),
        withKeys(R"([[0, 0, "bounce"]])"),
        nested + "}",
    };
    int number = 0;
    for (const std::string& text : texts) {
        const std::string path = folder.write(format("bad%d.csb", ++number), text);
        EXPECT_FALSE(layout::load(path)) << number;
        EXPECT_FALSE(layout::timeline(path, "A", false)) << number;
        // Both calls above fail on the same file, but the warning is given once.
        EXPECT_EQ(takeWarnings(path), 1) << number;
    }
    EXPECT_FALSE(layout::load("absent.csb"));
    EXPECT_FALSE(layout::timeline("animated.csb", "Unknown", false));
    EXPECT_EQ(takeWarnings("absent.csb") + takeWarnings("Unknown"), 2);
}

TEST_F(LayoutFileTest, ATimelinePlaysItsKeysAndEndsOnItsLastFrame) {
    int lastFrames = 0;
    Node* root = playWave(false, [&] { ++lastFrames; });
    const Node* hand = root->find("Hand");
    wait(0.25f);
    EXPECT_NEAR(root->x(), 15, 0.01);
    EXPECT_EQ(hand->opacity(), 0);
    wait(0.5f);
    // Halfway to the last key, sineIn gives 1 - cos(45°) = 0.293, so x is 20 + 0.293 * 100. There
    // backOut is already past its target, and opacity has to stop at 255.
    EXPECT_NEAR(root->x(), 49.29, 0.01);
    EXPECT_EQ(hand->opacity(), 255) << "an overshoot must not wrap round";
    wait(0.25f);
    EXPECT_EQ(root->x(), 120);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(root->hasActions());
}

TEST_F(LayoutFileTest, ALoopSurvivesLosingItsNodesAndKeepsNoneAlive) {
    tick();
    const std::size_t objects = Object::liveCount();
    int rounds = 0;
    // The first round ends by dropping "Hand", the second by dropping the root that runs the
    // timeline. That stops the loop, so the count stays at 2 although the wait would allow more
    // rounds.
    Node* root = playWave(
        true, [&] { ++rounds == 1 ? root->removeAllChildren() : root->removeFromParent(); });
    wait(1.25f);
    EXPECT_NEAR(root->x(), 15, 0.01);
    wait(3);
    EXPECT_EQ(rounds, 2);
    // Equal counts mean that the timeline held on to neither the removed child nor the root.
    EXPECT_EQ(Object::liveCount(), objects);
}

}  // namespace
