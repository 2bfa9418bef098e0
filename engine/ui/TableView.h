#pragma once

#include <optional>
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

protected:
    void onContentMoved() override { updateCells(); }
    void reportScroll() override;

private:
    struct Row {
        int index = 0;
        /// Null where the source gave none.
        Ref<TableCell> cell;
    };
    /// The indices from `begin` up to, but without, `end`.
    struct Range {
        int begin = 0;
        int end = 0;
    };

    void listenForTaps();
    void measureRows();
    int rowCount() const { return static_cast<int>(m_edges.size()) - 1; }
    Rect boxOf(int index) const;
    TableCell* cellUnder(Vec2 world) const;
    Range rangeInView() const;
    void updateCells();
    void recycleOutside(Range range);
    std::optional<int> nextMissingRow(Range range) const;
    void showRow(int index);

    TableSource& m_source;
    /// Where each row starts along the content, and where the last one ends.
    std::vector<float> m_edges{0};
    /// Consecutive rows.
    std::vector<Row> m_rows;
    std::vector<Ref<TableCell>> m_spareCells;
    int m_reloads = 0;
    bool m_updating = false;
    bool m_reportedDrag = false;
};

}  // namespace engine
