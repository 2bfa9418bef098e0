/*
 * Checks which rows a table holds while it scrolls, how it reuses cells, and when it calls back.
 * The fixture is itself the table's source: it counts the sizes asked and cells made, and records
 * the touches and drag reports. Changes to the rows take effect with the next reloadData().
 */
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/ui/Panel.h"
#include "tests/engine/ui/Gestures.h"
#include "tests/support/Allocations.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

/// A table of 400 by 450 whose first row is 250 long and every other 100; each cell has a button
/// in its bottom left corner.
class TableViewTest : public testing::Test, public TableSource {
protected:
    TableViewTest() { show(ScrollDirection::Vertical); }
    // The table keeps calling this fixture as its source, so it leaves the scene first.
    ~TableViewTest() override { runScene(); }

    void show(ScrollDirection direction) {
        table = make<TableView>(*this, Size{400, 450}, direction);
        runScene()->addChild(table);
        table->reloadData();
    }

    int numberOfCells(TableView&) override { return rows; }

    Size cellSizeAt(TableView&, int index) override {
        ++sizesAsked;
        return index == 0 ? Size{250, 250} : Size{100, 100};
    }

    TableCell* cellAt(TableView& asking, int index) override {
        // A waiting cell is taken before a new one is made; this keeps the number of cells close
        // to the number of rows in view.
        TableCell* cell = asking.dequeueCell();
        if (!cell) cell = makeCell();
        cell->setTag(index);
        if (whileFilling) whileFilling(index);
        return index == rowWithoutCell ? nullptr : cell;
    }

    TableCell* makeCell() {
        ++cellsMade;
        auto* cell = make<TableCell>();
        auto* button = cell->add(make<Panel>(), {});
        button->setSize({50, 50});
        button->setTouchEnabled(true);
        return cell;
    }

    void onCellTouched(TableView&, TableCell& cell) override { touched.push_back(cell.index()); }
    void onTableScrolled(TableView& scrolled) override { reportedDrag = scrolled.isDragging(); }

    std::vector<int> shownRows() const {
        std::vector<int> indices;
        for (const TableCell* cell : table->visibleCells()) {
            // The tag was set when the source filled the cell, so a cell reused without being
            // filled again would show up here.
            EXPECT_EQ(cell->index(), cell->tag());
            indices.push_back(cell->index());
        }
        // Cells waiting for reuse must not remain children of the content.
        EXPECT_EQ(table->content().children().size(), indices.size());
        return indices;
    }

    void scrollBy(float distance) {
        table->setContentOffset(table->contentOffset() + Vec2{0, distance});
    }

    Ref<TableView> table;
    int rows = 84;
    int rowWithoutCell = -1;
    std::function<void(int)> whileFilling;
    int sizesAsked = 0;
    int cellsMade = 0;
    std::vector<int> touched;
    std::optional<bool> reportedDrag;
};

TEST_F(TableViewTest, HoldsExactlyTheRowsInViewFromTheTop) {
    // Rows 0 to 2 fill 250 + 100 + 100 = 450 exactly, so row 3, which would start on the edge, is
    // not held.
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    EXPECT_EQ(table->visibleCells()[0]->worldPosition(), (Vec2{0, 200}));
    scrollBy(260);
    EXPECT_THAT(shownRows(), ElementsAre(1, 2, 3, 4, 5));
    // The view now covers 260 to 710. Row 1 ends at 350, so its bottom lies 90 below the top edge,
    // at 450 - 90 = 360.
    EXPECT_EQ(table->visibleCells()[0]->worldPosition(), (Vec2{0, 360}));
    scrollBy(99999);
    EXPECT_THAT(shownRows(), ElementsAre(79, 80, 81, 82, 83));
    scrollBy(-200);
    EXPECT_THAT(shownRows(), ElementsAre(77, 78, 79, 80, 81));
    EXPECT_EQ(cellsMade, 5);

    rows = 2;
    table->reloadData();
    EXPECT_THAT(shownRows(), ElementsAre(0, 1));
    EXPECT_EQ(table->visibleCells()[0]->worldPosition(), (Vec2{0, 200}));
}

TEST_F(TableViewTest, RunsFromTheLeftWhenHorizontal) {
    show(ScrollDirection::Horizontal);
    input().touchDown(0, {350, 200});
    input().touchUp(0, {50, 230});
    EXPECT_THAT(shownRows(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(table->visibleCells()[0]->worldPosition(), (Vec2{-50, 0}));
}

TEST_F(TableViewTest, ScrollsFiveThousandRowsWithoutMeasuringOrAllocating) {
    rows = 5000;
    table->reloadData();
    const auto glide = [&] {
        swipe({200, 100}, {0, 100}, 3);
        return countAllocations([] {
            for (int i = 0; i < 120; ++i) director().tick();
        });
    };
    // A first glide makes the cells and lets the buffers grow, so that the second can be held to
    // no allocation at all.
    glide();
    scrollBy(400000);
    sizesAsked = 0;
    const int firstRow = shownRows().front();
    EXPECT_EQ(glide(), 0);
    EXPECT_GT(shownRows().front(), firstRow + 20);
    EXPECT_EQ(sizesAsked, 0);
    // A view of 450 can touch six rows of 100 at once, with the first and the last cut off.
    EXPECT_LE(cellsMade, 6);
}

TEST_F(TableViewTest, AWaitingCellKeepsItsActions) {
    const Ref<TableCell> cell = table->visibleCells()[2];
    cell->run(fadeOut(1));
    rows = 1;
    table->reloadData();
    wait(2);
    // The fade lasts 1 second and 2 have passed, so it stood still while the cell was waiting.
    EXPECT_EQ(cell->opacity(), 255);
    rows = 3;
    table->reloadData();
    wait(2);
    EXPECT_EQ(cell->opacity(), 0);
}

TEST_F(TableViewTest, OnlyATapOnACellItselfTouchesIt) {
    // Row 1 lies from 100 to 200 and counts as touched here, although its size says it is only 100
    // wide. The next taps meet its button and the space above the table; the last one merely stops
    // the glide that the swipe began.
    tap({200, 150});
    tap({20, 120});
    tap({200, 500});
    swipe({200, 210}, {0, 30}, 3);
    tap({200, 150});
    EXPECT_THAT(touched, ElementsAre(1));
}

TEST_F(TableViewTest, AnEmptyTableReportsOnlyTheEndOfADragItHadReported) {
    input().touchDown(0, {200, 100});
    input().touchMove(0, {200, 200});
    rows = 0;
    table->reloadData();
    input().touchUp(0, {200, 200});
    // The drag had been reported as running, so its end has to follow even though the table is
    // empty by now.
    EXPECT_EQ(reportedDrag, false);

    reportedDrag.reset();
    swipe({200, 100}, {0, 30}, 3);
    wait(1);
    EXPECT_EQ(reportedDrag, std::nullopt);
}

TEST_F(TableViewTest, TheSourceMayGiveNoCellOrReloadWhileItFillsOne) {
    rowWithoutCell = 1;
    // Reloads from inside cellAt(), when a cell has already been taken. With three rows left no
    // index reaches 10, so this does not repeat itself.
    whileFilling = [this](int index) {
        if (index < 10) return;
        rows = 3;
        table->reloadData();
    };
    scrollBy(3000);
    EXPECT_THAT(shownRows(), ElementsAre(0, 2));
    // The place of row 1, which has no cell that could be touched.
    tap({200, 150});
    EXPECT_THAT(touched, ElementsAre());
}

}  // namespace
