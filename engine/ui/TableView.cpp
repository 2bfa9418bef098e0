/*
 * Fills the rows in view with cells from the source and reuses those that scroll out. `reloadData`
 * adds up the source's sizes into `m_edges`; after that each move of the content leads through
 * `onContentMoved` to `updateCells`, which puts cells outside the view among the spares and asks
 * for missing rows one by one. The source gets spares back through `dequeueCell`. Its callbacks
 * may call into the table again, which `m_updating` and `m_reloads` allow for.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/ui/HitTest.h"

namespace engine {

TableView::TableView(TableSource& source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction), m_source(source) {
    listenForTaps();
}

// The content's listener hears nothing of a touch that a button took, and loses one that drags.
void TableView::listenForTaps() {
    InputListener* listener = content().addListener();
    listener->swallows = false;
    listener->onTouchBegan = [this](const Touch& touch) { return cellUnder(touch.location); };
    listener->onTouchEnded = [this](const Touch& touch) {
        TableCell* cell = cellUnder(touch.location);
        if (cell && cell == cellUnder(touch.start)) m_source.onCellTouched(*this, *cell);
    };
}

void TableView::reloadData() {
    ++m_reloads;
    // An empty range puts every row outside. This comes before the edges change, so that no held
    // row has an index beyond the new ones.
    recycleOutside({});
    measureRows();
    const float length = m_edges.back();
    // This also fills the view, since it places the content at the start and so reaches
    // `updateCells`.
    setContentSize(isVertical() ? Size{width(), length} : Size{length, height()});
}

void TableView::measureRows() {
    const int count = m_source.numberOfCells(*this);
    std::vector<float> edges{0};
    for (int index = 0; index < count; ++index) {
        // Sizes of 50, 0 and 30 give edges 0, 50, 50, 80. A negative size counts as 0, since the
        // binary searches in `rangeInView` need edges that never descend.
        edges.push_back(edges.back() + std::max(0.0f, lengthOf(m_source.cellSizeAt(*this, index))));
    }
    m_edges = std::move(edges);
}

TableCell* TableView::dequeueCell() {
    if (m_spareCells.empty()) return nullptr;
    TableCell* cell = m_spareCells.back();
    // Must precede the pop, which may drop the last reference to the cell.
    autorelease(cell);
    m_spareCells.pop_back();
    return cell;
}

std::vector<TableCell*> TableView::visibleCells() const {
    std::vector<TableCell*> cells;
    for (const Row& row : m_rows) {
        if (row.cell) cells.push_back(row.cell);
    }
    return cells;
}

// A table that was emptied during a drag still owes the report that the drag is over.
void TableView::reportScroll() {
    if (rowCount() == 0 && !m_reportedDrag) return;
    m_reportedDrag = isDragging();
    m_source.onTableScrolled(*this);
}

Rect TableView::boxOf(int index) const {
    const float start = m_edges[index];
    const float end = m_edges[index + 1];
    // Rows run downwards while y runs upwards: with edges 0, 50, 80 the first row lies at y = 30
    // and the second at 0.
    if (isVertical()) return {0, m_edges.back() - end, width(), end - start};
    return {start, 0, end - start, height()};
}

TableCell* TableView::cellUnder(Vec2 world) const {
    if (!isSeenAt(*this, world)) return nullptr;
    const Vec2 point = content().toLocal(world);
    for (const Row& row : m_rows) {
        if (boxOf(row.index).contains(point)) return row.cell;
    }
    return nullptr;
}

// The first row that ends after the view's start, up to the first that starts at or after its end.
// With edges 0, 50, 100, 150, a distance of 50 and a view of 60, that is 1 up to 3; row 0, which
// only touches the view, is left out.
TableView::Range TableView::rangeInView() const {
    const float from = scrolledDistance();
    const auto starts = m_edges.begin();
    const auto ends = starts + 1;
    const auto first = std::upper_bound(ends, m_edges.end(), from) - ends;
    const auto last = std::lower_bound(starts, m_edges.end() - 1, from + lengthOf(size())) - starts;
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The source may scroll or reload the table while it fills a cell, so each round looks afresh.
void TableView::updateCells() {
    // A nested call leaves the work to the loop already running, which reads the new position in
    // its next round.
    if (std::exchange(m_updating, true)) return;
    while (true) {
        recycleOutside(rangeInView());
        const auto missing = nextMissingRow(rangeInView());
        if (!missing) break;
        showRow(*missing);
    }
    m_updating = false;
}

// From the last row up, so that a reload hands each row the cell that it had.
void TableView::recycleOutside(Range range) {
    const auto isOutside = [range](const Row& row) {
        return row.index < range.begin || row.index >= range.end;
    };
    while (!m_rows.empty() && (isOutside(m_rows.back()) || isOutside(m_rows.front()))) {
        const auto row = isOutside(m_rows.back()) ? m_rows.end() - 1 : m_rows.begin();
        const Ref<TableCell> cell = row->cell;
        m_rows.erase(row);
        if (!cell) continue;
        cell->removeFromParentAndCleanup(false);
        m_spareCells.push_back(cell);
    }
}

// Grows the held rows only at their ends, which keeps them consecutive: holding 4 to 6 with a
// range of 2 up to 9, it asks for 3, 2, 7 and 8.
std::optional<int> TableView::nextMissingRow(Range range) const {
    if (range.begin >= range.end) return std::nullopt;
    if (m_rows.empty()) return range.begin;
    if (m_rows.front().index > range.begin) return m_rows.front().index - 1;
    if (m_rows.back().index + 1 < range.end) return m_rows.back().index + 1;
    return std::nullopt;
}

void TableView::showRow(int index) {
    const int reloads = m_reloads;
    TableCell* cell = m_source.cellAt(*this, index);
    if (reloads != m_reloads) return;

    const bool isFirst = !m_rows.empty() && index < m_rows.front().index;
    // A row without a cell is recorded too, or `nextMissingRow` would name it again and the loop
    // in `updateCells` would not end.
    m_rows.insert(isFirst ? m_rows.begin() : m_rows.end(), {index, cell});
    if (!cell) return;
    cell->setIndex(index);
    content().add(cell, boxOf(index).origin(), index);
}

}  // namespace engine
