/*
 * Puts the game's own widgets into a running scene: the language label, the progress bar, the box
 * animation and the table view. Results are read from the nodes, from the painted area or from
 * recorded callbacks. In the table tests the process callback gets null when a new cell has to be
 * made and a cell when one is reused, and the fixture records each row filled and each row
 * clicked.
 */
#include "core/Animations.h"
#include "core/CStrinCfg.h"
#include "core/MultiLangLabelTTF.h"
#include "core/MultiManager.h"
#include "core/MySprite.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "core/zelUIProgressBar.h"
#include "core/zelUITableView.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

using WidgetKit = test::WidgetTest;

TEST_F(WidgetKit, ALanguageLabelFollowsTheLanguageForAsLongAsItLives) {
    MultiManager::getInstance()->init("db/language_support.json");
    // This label is given no parent, so nothing keeps it. The language change below must not reach
    // it once it is gone.
    MultiLangLabelTTF::create("btn_play", 30);
    auto* label = scene()->add(MultiLangLabelTTF::create("btn_play", 30), {});
    test::tick();
    const std::string english = label->text();
    MultiManager::getInstance()->changeLanguage(LanguageType::Russian);
    EXPECT_NE(label->text(), english);
    EXPECT_EQ(label->text(), localized("btn_play"));

    label->setMaxLabelWidth(1000);
    // The limit only shrinks a label; one that already fits is not enlarged.
    EXPECT_EQ(label->scaleX(), 1);
    label->setMaxLabelWidth(20);
    EXPECT_FLOAT_EQ(label->worldBox().width, 20);
}

TEST_F(WidgetKit, AProgressBarFillsInItsDirection) {
    const test::TemporaryFolder folder;
    Image{100, 40, std::vector(4000, test::kRed)}.save(folder.path("fill.png"));
    auto* bar = scene()->add(zelUIProgressBar::create(folder.path("fill.png"), ""), {200, 200});
    bar->setAnchorPoint(anchor::bottomLeft);
    // A quarter of the 100 by 40 picture is 25 wide or 10 high. Filling from the right starts at
    // 200 + 75 = 275, and from the top at 200 + 30 = 230, as y grows upwards.
    bar->setPercentage(25);

    using enum zelUIProgressBar::eProgressDirection;
    for (const auto& [direction, filled] : {std::pair{LeftToRight, Rect{200, 200, 25, 40}},
                                            {RightToLeft, {275, 200, 25, 40}},
                                            {TopToBottom, {200, 230, 100, 10}},
                                            {BottomToTop, {200, 200, 100, 10}}}) {
        bar->setDirection(direction);
        draw();
        EXPECT_EQ(paintedBox(), filled) << static_cast<int>(direction);
    }
}

TEST_F(WidgetKit, ABoxOpensToItsFourthFrame) {
    spriteFrames().loadSheet("LotteryLayer.plist");
    auto* box = scene()->add(make<Sprite>(), {});
    box->run(openBox([](int frame) { return withNumber("lottery_img_box_%d.png", frame); }));
    test::wait(0.1f);
    EXPECT_EQ(box->shownImage(), "lottery_img_box_1.png");
    test::wait(0.2f);
    // Frames are numbered from 0, so 3 is the fourth, and the animation ends there.
    EXPECT_EQ(box->shownImage(), "lottery_img_box_3.png");
    EXPECT_FALSE(box->hasActions());
}

/// Fifty rows in a view 400 high; the first is 200 high and the others 100. Each is a button.
class Table : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        table = scene()->add(zelUITableView::create({300, 400}, {300, 1}), {150, 200});
        table->setTabelViewNonFixCellSizeCallback([](TableView*, int row) {
            return Size{300, row == 0 ? 200.0f : 100.0f};
        });
        table->setCellProcessCallback([this](TableCell* cell) {
            if (!cell) addRow();
            filled.push_back(table->getCurrentIndex());
        });
        // The count has to be set before the reload, which fills the rows in view.
        table->cellCount = 50;
        table->reloadData();
    }

    void addRow() {
        ++made;
        TableCell* cell = table->addCell();
        // The index is asked for at the click, not when the cell is made, because a reused cell
        // stands for another row by then.
        auto* button = MySprite::createEmpty(
            cell->size(), [this, cell](auto*) { clicked.push_back(cell->index()); });
        // The button lets the touch through, so that the table beneath can still be dragged.
        cell->add(button, cell->center())->setIsSwallowTouch(false);
    }

    zelUITableView* table = nullptr;
    int made = 0;
    std::vector<int> filled;
    std::vector<int> clicked;
};

TEST_F(Table, FillsOnlyTheRowsInViewAndReusesTheirCells) {
    table->refreshTable();
    // Rows 0 to 2 fill the view exactly: 200 + 100 + 100 = 400. The refresh fills them again in
    // the same three cells.
    EXPECT_THAT(filled, testing::ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_EQ(made, 3);

    table->getTableView()->setContentOffset({0, 0});
    // At the far end four rows of 100 are in view, so one cell is added to the three reused. The
    // cell that held the first row has to shrink from 200 to 100.
    EXPECT_EQ(made, 4);
    for (const TableCell* cell : table->getTableView()->visibleCells())
        EXPECT_EQ(cell->height(), 100);
    EXPECT_EQ(filled.back(), 49);
}

TEST_F(Table, ADragScrollsAndClicksNothing) {
    input().touchDown(0, {150, 50});
    for (float y = 60; y <= 200; y += 10) input().touchMove(0, {150, y});
    EXPECT_TRUE(UITools::getInstance()->getIsScrollviewScroll());
    // The finger rests before it lifts, so that the list does not glide on.
    test::wait(0.5f);
    input().touchUp(0, {150, 200});
    test::wait(1);
    EXPECT_FALSE(UITools::getInstance()->getIsScrollviewScroll());

    click({150, 420});  // The first row is there now, but out of the view.
    // The drag moved the rows up by 150, so the third row now spans 150 to 250 and is the one hit.
    // The first spans 350 to 550, but the view ends at 400, which is why the click at 420 gives
    // nothing.
    click({150, 200});
    EXPECT_THAT(clicked, testing::ElementsAre(2));
}

}  // namespace
