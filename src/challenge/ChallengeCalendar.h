#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "challenge/ChallengeCalendarCell.h"
#include "engine/input/InputListener.h"

/// The current month as a grid of days, in which a touch selects a day that can be played.
class ChallengeCalendar : public engine::Node {
public:
    using Callback = std::function<void(ChallengeCalendar*)>;

    static ChallengeCalendar* create();
    ~ChallengeCalendar() override;

    bool init() override;
    /// Highlights a playable day and calls back. Anything else leaves the highlight where it is.
    void selectCell(int row, int column);

    Callback getCellSelectCallback() const { return m_cellSelectCallback; }
    void setCellSelectCallback(Callback callback) { m_cellSelectCallback = std::move(callback); }
    /// Null after a touch that selected nothing.
    ChallengeCalendarCell* getSelectCell() const { return m_selectCell; }
    void setSelectCell(ChallengeCalendarCell* cell) { m_selectCell = cell; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;

    void addBackground();
    void addHeader();
    void updateHeader();
    void layOutGrid();
    void addDay(int day);
    void highlight(const ChallengeCalendarCell* selected);

    bool isInGrid(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    Callback m_cellSelectCallback;
    ChallengeCalendarCell* m_selectCell = nullptr;
    std::vector<ChallengeCalendarCellModel> m_days;
    /// Row by row; null where the grid has no day.
    std::array<ChallengeCalendarCell*, kRows * kColumns> m_cells{};
    engine::InputListener* m_listener = nullptr;
    /// The finger that touched the grid last, until it leaves the grid.
    std::optional<int> m_finger;
    engine::Rect m_grid;
    engine::Size m_pitch;
    engine::Label* m_monthLabel = nullptr;
    std::array<engine::Label*, kColumns> m_weekLabels{};
};
