#pragma once

#include <functional>

#include "engine/ui/TableView.h"

/// A scrolling list, anchored at its middle, that a screen fills through callbacks: set `cellCount`
/// and the cell-process callback, then call `reloadData`.
class zelUITableView : public engine::Node, private engine::TableSource {
public:
    using CellCallback = std::function<void(engine::TableCell*)>;
    using CellSizeFunction = std::function<engine::Size(engine::TableView*, int index)>;

    static zelUITableView* create(engine::Size viewSize, engine::Size cellSize,
                                  bool vertical = true);

    zelUITableView(engine::Size viewSize, engine::Size cellSize, bool vertical);

    /// Builds the list anew, from its first row.
    void reloadData() { m_tableView->reloadData(); }
    /// Runs the cell-process callback again for the rows in view.
    void refreshTable();
    engine::TableView* getTableView() const { return m_tableView; }

    // For the cell-process callback, which fills the current cell, or adds one when that is null.
    engine::TableCell* getCurrentCell() const { return m_currentCell; }
    int getCurrentIndex() const { return m_currentIndex; }
    engine::TableCell* addCell();

    /// Gives each row a size of its own.
    void setTabelViewNonFixCellSizeCallback(CellSizeFunction sizeOf) {
        m_sizeOf = std::move(sizeOf);
    }

    CellCallback getCellProcessCallback() const { return m_onCellProcess; }
    void setCellProcessCallback(CellCallback callback) { m_onCellProcess = std::move(callback); }
    CellCallback getCellTouchCallback() const { return m_onCellTouch; }
    void setCellTouchCallback(CellCallback callback) { m_onCellTouch = std::move(callback); }
    /// Runs, without a cell, before a row is measured.
    CellCallback getCellSizeCallback() const { return m_onCellSize; }
    void setCellSizeCallback(CellCallback callback) { m_onCellSize = std::move(callback); }

    // Kept for the owner; the table itself uses neither.
    CellCallback getCellShowCallback() const { return m_onCellShow; }
    void setCellShowCallback(CellCallback callback) { m_onCellShow = std::move(callback); }
    engine::Vec2 getOriginContentOffset() const { return m_originContentOffset; }
    void setOriginContentOffset(engine::Vec2 offset) { m_originContentOffset = offset; }

    int cellCount = 0;

private:
    int numberOfCells(engine::TableView&) override { return cellCount; }
    engine::Size cellSizeAt(engine::TableView& table, int index) override;
    engine::TableCell* cellAt(engine::TableView& table, int index) override;
    void onCellTouched(engine::TableView& table, engine::TableCell& cell) override;
    void onTableScrolled(engine::TableView& table) override;

    void process(engine::TableCell* cell, int index);
    engine::Size rowSize(int index) const;

    engine::TableView* m_tableView = nullptr;
    engine::Size m_cellSize;
    engine::Ref<engine::TableCell> m_currentCell;
    int m_currentIndex = 0;
    engine::Vec2 m_originContentOffset;
    CellSizeFunction m_sizeOf;
    CellCallback m_onCellProcess;
    CellCallback m_onCellTouch;
    CellCallback m_onCellSize;
    CellCallback m_onCellShow;
};
