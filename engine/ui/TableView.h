#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// One row of a table, anchored at its bottom left and reused as the table scrolls.
class TableCell : public Node {
public:
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_index = -1;
};

/// What fills a table and hears of it.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfCells(TableView& table) = 0;
    virtual Size cellSizeAt(TableView& table, int index) = 0;
    /// Should try `TableView::dequeueCell` before it makes a cell.
    virtual TableCell* cellAt(TableView& table, int index) = 0;
    virtual void onCellTouched(TableView&, TableCell&) {}
    /// An empty table reports no scrolls.
    virtual void onTableScrolled(TableView&) {}
};

/// A list, filled from the top or the left, that holds cells only for the rows in view. A cell
/// that waits for reuse is out of the scene and keeps its actions.
class TableView : public ScrollView {
public:
    /// The source must outlive the table's time in the scene. It is first asked by `reloadData`.
    TableView(TableSource& source, Size viewSize,
              ScrollDirection direction = ScrollDirection::Vertical);

    /// Asks for the rows anew and scrolls to the first.
    void reloadData();
    /// A cell that has left the view, or null.
    TableCell* dequeueCell();
    /// In order of their indices.
    std::vector<TableCell*> visibleCells() const;
};

}  // namespace engine
