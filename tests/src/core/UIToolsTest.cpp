/*
 * Drives UITools on a small layout written to a temporary folder and shown in a window of 900 by
 * 1280, while the layout is 720 wide, so fitting stretches by 900 / 720 = 1.25. Touches go in as
 * input at the place of "Image"; `clicks` counts callbacks and `notesPlayed` tells how many sounds
 * were made. The touch and scroll switches belong to the shared UITools instance, so a test that
 * turns one off and goes on clicking has to turn it back on.
 */
#include "core/UITools.h"

#include "engine/action/Actions.h"
#include "song/SongDataManager.h"
#include "tests/support/Warnings.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

// Must match the position of "Image" in the layout below, as the clicks are aimed at it.
constexpr Vec2 kImage{100, 100};

/// A layout in a window that is wider than the design.
class Layouts : public test::WidgetTest {
protected:
    Layouts() : WidgetTest({900, 1280}) {}

    void SetUp() override {
        WidgetTest::SetUp();
        root = UITools::getUIRootNode(
            folder.write("screen.csb", R"({"root": {"size": [720, 1280], "children": [
            {"type": "image", "name": "Img_Bg", "file": "common_img_alpha.png", "size": [720, 1280], "touchable": true},
            {"type": "image", "name": "Image", "frame": "common_btn_cancel.png", "position": [100, 100]},
            {"name": "Node_Top", "position": [5, 7], "children": [{"name": "Row_AdaptWidth_1"}, {"name": "adaptwidth"}]},
            {"name": "Node_Bottom", "position": [5, 7]}]}})"));
        scene()->addChild(root);
    }

    // The index moves on by one with each note, so the difference between two readings counts the
    // notes.
    static int notesPlayed() { return SongDataManager::shared()->getShortSongIndex(); }

    test::TemporaryFolder folder;
    UITools& tools = *UITools::getInstance();
    Node* root = nullptr;
    int clicks = 0;
    UITools::Callback count = [this](Widget*) { ++clicks; };
};

TEST_F(Layouts, AreFittedToTheWindow) {
    EXPECT_EQ(root->worldBox(), Rect::of({900, 1280}));
    EXPECT_EQ(root->find("Img_Bg")->scaleX(), 1.25f);
    // The names decide the edge: Node_Top goes to the window's top and Node_Bottom to 0, and both
    // keep their x of 5.
    EXPECT_EQ(root->find("Node_Top")->position(), (Vec2{5, 1280}));
    EXPECT_EQ(root->find("Node_Bottom")->position(), (Vec2{5, 0}));
    EXPECT_EQ(root->find("Row_AdaptWidth_1")->scaleX(), 1.25f);
    // The match on "AdaptWidth" minds upper and lower case, so this node is not stretched.
    EXPECT_EQ(root->find("adaptwidth")->scaleX(), 1);
    EXPECT_EQ(UITools::getUIRootNode(folder.path("screen.csb"), true)->width(), 720);
}

TEST_F(Layouts, MissingPiecesGiveNull) {
    EXPECT_EQ(UITools::getUIRootNode("missing.csb"), nullptr);
    test::takeWarnings("missing.csb");
    EXPECT_EQ(UITools::initImageView(nullptr, "Image", count), nullptr);
    // A node of the wrong kind counts as missing: Node_Top is no image, and "Image" below is no
    // text.
    EXPECT_EQ(UITools::initBtnImageView(root, "Node_Top", count), nullptr);
    EXPECT_EQ(UITools::initText(root, "Image"), nullptr);
}

TEST_F(Layouts, WiredImagesAreSilencedByTheSwitchAndByADraggedList) {
    // Both rounds wire the same image. The second still expects one click and one note, so new
    // wiring has to replace the old and not add to it.
    for (const bool asButton : {false, true}) {
        asButton ? UITools::initBtnImageView(root, "Image", count)
                 : UITools::initImageView(root, "Image", count);
        const int notes = notesPlayed();
        clicks = 0;
        // Of the three clicks, the first falls to the switch and the second to the scroll flag;
        // only the third gets through.
        tools.setBtnTouchEnable(false);
        click(kImage);
        tools.setBtnTouchEnable(true);
        tools.setIsScrollviewScroll(true);
        click(kImage);
        tools.setIsScrollviewScroll(false);
        click(kImage);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(notesPlayed(), notes + 1);
    }
}

TEST_F(Layouts, AButtonImageSoundsOnThePressAndNeverStaysShrunk) {
    const Node* image = UITools::initBtnImageView(root, "Image", count);
    input().touchDown(0, kImage);
    test::wait(0.1f);
    EXPECT_EQ(notesPlayed(), 1);
    EXPECT_FLOAT_EQ(image->scaleX(), 0.95f);
    // A list that starts to scroll under the finger cancels the touch. The image must be back at
    // full size at once, with no action to wait for, and the callback must not run.
    tools.setIsScrollviewScroll(true);
    input().cancelTouches();
    EXPECT_EQ(image->scaleX(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Layouts, TheTouchBlockerIsCounted) {
    int touches = 0;
    // The count is returned as a bool, so any touch that arrives is claimed.
    root->addListener()->onTouchBegan = [&](const Touch&) { return ++touches; };
    // The blocks go 0, 1, 2, 1: the first enable has nothing to undo and must not go below zero,
    // or the last one would already lift the block. One more enable is needed to reach 0.
    for (const bool enable : {true, false, false, true}) tools.setTouchEnable(enable);
    click(kImage);
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(tools.getBtnTouchEnable());
    tools.setTouchEnable(true);
    click(kImage);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(tools.getBtnTouchEnable());
}

TEST_F(Layouts, AMovedNodeKeepsItsPlaceOnTheScreen) {
    Node* image = root->find("Image");
    Node* newParent = root->find("Row_AdaptWidth_1");
    // The new parent is stretched by 1.25 and sits at another place, so the local position has to
    // be worked out anew for the image to stay where it is.
    ASSERT_TRUE(UITools::changeParent(image, newParent, 3));
    EXPECT_EQ(image->parent(), newParent);
    EXPECT_NEAR(image->worldPosition().x, kImage.x, 0.01);
    EXPECT_NEAR(image->worldPosition().y, kImage.y, 0.01);
    // A node without a parent cannot be moved.
    EXPECT_FALSE(UITools::changeParent(make<Node>(), root, 0));
}

TEST_F(Layouts, ARowIsCentredAtItsPresentScales) {
    Node* left = root->find("Image");
    Node* right = root->find("Img_Bg");
    right->setScale(0.25f);
    UITools::alignCenterPosX(root, left, right, 10, -40);
    // Equal margins on both sides mean the pair is centred. Img_Bg counts with its scaled width,
    // 720 * 0.25 = 180. The height is the root's middle plus the offset: 1280 / 2 - 40 = 600.
    EXPECT_EQ(left->worldBox().x, 900 - right->worldBox().right());
    EXPECT_EQ(right->worldBox().x - left->worldBox().right(), 10);
    EXPECT_EQ(left->y(), 600);
}

TEST_F(Layouts, TheShineSweepsAcrossItsNodeAgainAndAgain) {
    Node* image = root->find("Image");
    const Node* shine = UITools::createSlashOnNode(image, "common_btn_cancel.png",
                                                   "common_img_flash.png", 1, 0, true, 0.5f, 0.5f);
    test::wait(0.25f);
    EXPECT_EQ(shine->opacity(), 0);
    // The looks come 1 and 3 seconds after the start and find the shine at the same place, so the
    // sweep repeats.
    for (const float seconds : {0.75f, 2.0f}) {
        test::wait(seconds);
        EXPECT_NEAR(shine->x(), (image->width() + shine->width()) / 2, 3);
        EXPECT_EQ(shine->opacity(), 255);
    }
}

TEST_F(Layouts, ANewPictureResizesItsImageOnlyOnRequestAndNoneHidesIt) {
    ImageView* image = UITools::initImageView(root, "Img_Bg");
    UITools::loadImageTexture(image, "common_btn_cancel.png");
    EXPECT_EQ(image->shownImage(), "common_btn_cancel.png");
    EXPECT_EQ(image->size(), (Size{720, 1280}));
    UITools::loadImageTexture(image, "common_btn_cancel.png", true);
    // "Image" shows the same picture, so its size is the picture's own.
    EXPECT_EQ(image->size(), root->find("Image")->size());
    UITools::loadImageTexture(image, "");
    EXPECT_FALSE(image->isVisible());
}

TEST_F(Layouts, ATimelineTakesThePlaceOfTheNodesActions) {
    const std::string file = folder.write("rise.csb", R"({"root": {}, "timelines": {"Rise": {
        "duration": 1, "tracks": [{"node": "Image", "property": "y", "keys": [[0, 0], [1, 60]]}]}}})");
    // If this fade were left running, the opacity would be 0 after the wait and not 255.
    root->run(fadeOut(1));
    UITools::playStudioAction(root, file, "Rise", false, [this] { ++clicks; });
    test::wait(2);
    // Keys are absolute: the image started at 100 and ends at 60, not 160.
    EXPECT_EQ(root->find("Image")->y(), 60);
    EXPECT_EQ(root->opacity(), 255);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
