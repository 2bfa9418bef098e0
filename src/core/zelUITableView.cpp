#include "core/zelUITableView.h"

#include "core/UITools.h"

using namespace engine;

zelUITableView* zelUITableView::create(Size viewSize, Size cellSize, bool vertical) {
    return make<zelUITableView>(viewSize, cellSize, vertical);
}

zelUITableView::zelUITableView(Size viewSize, Size cellSize, bool vertical) : m_cellSize(cellSize) {
    const auto direction = vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal;
    m_tableView = make<TableView>(static_cast<TableSource&>(*this), viewSize, direction);
    addChild(m_tableView);
    setSize(viewSize);
    setAnchorPoint(anchor::middle);
}

void zelUITableView::refreshTable() {
    for (TableCell* cell : m_tableView->visibleCells()) process(cell, cell->index());
}

TableCell* zelUITableView::addCell() {
    m_currentCell = make<TableCell>();
    m_currentCell->setIndex(m_currentIndex);
    m_currentCell->setSize(rowSize(m_currentIndex));
    return m_currentCell;
}

Size zelUITableView::cellSizeAt(TableView&, int index) {
    if (m_onCellSize) m_onCellSize(nullptr);
    return rowSize(index);
}

TableCell* zelUITableView::cellAt(TableView& table, int index) {
    process(table.dequeueCell(), index);
    if (!m_currentCell) return addCell();
    if (m_sizeOf) m_currentCell->setSize(rowSize(index));
    return m_currentCell;
}

void zelUITableView::onCellTouched(TableView&, TableCell& cell) {
    if (const CellCallback callback = m_onCellTouch) callback(&cell);
}

void zelUITableView::onTableScrolled(TableView& table) {
    UITools::getInstance()->setIsScrollviewScroll(table.isDragging());
}

void zelUITableView::process(TableCell* cell, int index) {
    m_currentCell = cell;
    m_currentIndex = index;
    if (m_onCellProcess) m_onCellProcess(cell);
}

Size zelUITableView::rowSize(int index) const {
    return m_sizeOf ? m_sizeOf(m_tableView, index) : m_cellSize;
}
