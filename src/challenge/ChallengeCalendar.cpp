/*
 * Lays the current month out as a grid of 6 rows by 7 columns and turns touches into selected
 * days. The daily manager supplies the month, the weekday of its first day and the state of each
 * day, which are copied into models that the cells point to. A touch that begins and ends in the
 * grid is converted to a row and column and passed to selectCell, which moves the highlight and
 * then calls back. The owner reads the chosen cell in that callback and stores the day itself.
 */
#include "challenge/ChallengeCalendar.h"

#include <cmath>

#include "challenge/DailyManager.h"
#include "core/CStrinCfg.h"
#include "core/Notifications.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"

using namespace engine;

namespace {

constexpr const char* kImage = "calendar.png";
constexpr float kColumnPitch = 100;
constexpr float kRowPitch = 90;
/// A month of six weeks is set closer, or its last days would lie under the song card.
constexpr float kSixWeekRowPitch = 75;
constexpr int kHeaderZ = 20;

}  // namespace

ChallengeCalendar* ChallengeCalendar::create() {
    return make<ChallengeCalendar>();
}

ChallengeCalendar::~ChallengeCalendar() {
    ResourceHandler::getInstance()->unloadImageDelay(kImage);
}

bool ChallengeCalendar::init() {
    addBackground();
    addHeader();
    layOutGrid();
    // Sized once before the cells are made, because each cell keeps a pointer into this vector;
    // growing it later would leave those pointers dangling.
    m_days.resize(DailyManager::getInstance()->getMaxDaysThisMonth());
    for (int day = 0; day < std::ssize(m_days); ++day) addDay(day);
    notifications().observe(this, msg::kLanguageChange, [this](Object*) { updateHeader(); });
    return true;
}

void ChallengeCalendar::addBackground() {
    auto* background = Sprite::fromFile(kImage);
    setSize(background->size());
    add(background, center());
}

void ChallengeCalendar::addHeader() {
    m_monthLabel = add(zel_CreateLabel("", 46, true), {104, height() - 50}, kHeaderZ);
    for (int i = 0; i < kColumns; ++i) {
        const Vec2 place{kColumnPitch * (i + 0.5f), height() - 175};
        m_weekLabels[i] = add(zel_CreateLabel("", 33, true), place, kHeaderZ);
    }
    updateHeader();
}

void ChallengeCalendar::updateHeader() {
    m_monthLabel->setText(Int2String(DailyManager::getInstance()->getMonth() + 1));
    for (int i = 0; i < kColumns; ++i) {
        // The keys run from challenge_week_0 to challenge_week_6, in column order.
        m_weekLabels[i]->setText(localized(withNumber("challenge_week_%d", i)));
    }
}

void ChallengeCalendar::layOutGrid() {
    const DailyManager* daily = DailyManager::getInstance();
    const int usedCells = daily->getWeekOfFirstDay() + daily->getMaxDaysThisMonth();
    // More than 35 used cells need the sixth row. A month of 31 days whose first day falls on
    // weekday 5 uses 36 and gets the pitch of 75; on weekday 4 it uses 35 and keeps 90.
    m_pitch = {kColumnPitch, usedCells > (kRows - 1) * kColumns ? kSixWeekRowPitch : kRowPitch};
    const Size grid{kColumns * m_pitch.width, kRows * m_pitch.height};
    // The top edge stays 201 below the calendar's top at either pitch; only the bottom edge moves.
    m_grid = {0, height() - 201 - grid.height, grid.width, grid.height};
}

void ChallengeCalendar::addDay(int day) {
    const DailyManager* daily = DailyManager::getInstance();
    ChallengeCalendarCellModel& model = m_days[day];
    model.setMonthDay(day);
    model.setIsFinished(daily->isItemFinished(day));
    model.setIsSelected(day == daily->getSelectMonthDay());
    model.setIsAvailable(true);

    // With a first weekday of 3, day 10 has place 13, which is row 1, column 6. At a pitch of 100
    // by 90 its centre lies 650 from the left and 135 below the grid's top.
    const int place = daily->getWeekOfFirstDay() + day;
    auto* cell =
        ChallengeCalendarCell::create(this, {m_pitch.width - 1, m_pitch.height - 1}, &model);
    cell->setRow(place / kColumns);
    cell->setCol(place % kColumns);
    const Vec2 fromTopLeft = m_pitch.at({cell->getCol() + 0.5f, cell->getRow() + 0.5f});
    m_cells[place] = add(cell, {fromTopLeft.x, m_grid.top() - fromTopLeft.y});
    if (model.getIsSelected()) m_selectCell = cell;
}

void ChallengeCalendar::selectCell(int row, int column) {
    // Cleared first, so that a refused touch leaves no selected cell even though the old highlight
    // stays.
    m_selectCell = nullptr;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    ChallengeCalendarCell* cell = m_cells[row * kColumns + column];
    if (!cell || !cell->isPlayable()) return;
    // Must be set before the callback, which asks the calendar for the selected cell.
    m_selectCell = cell;
    highlight(cell);
    if (m_cellSelectCallback) m_cellSelectCallback(this);
}

void ChallengeCalendar::highlight(const ChallengeCalendarCell* selected) {
    for (ChallengeCalendarCell* cell : m_cells) {
        // Skips cells whose state already matches, so only those that gain or lose the highlight
        // are redrawn.
        if (!cell || cell->getCellModel()->getIsSelected() == (cell == selected)) continue;
        cell->getCellModel()->setIsSelected(cell == selected);
        cell->updateView();
    }
}

void ChallengeCalendar::onEnter() {
    m_listener = addListener();
    m_listener->onTouchBegan = std::bind_front(&ChallengeCalendar::onTouchBegan, this);
    m_listener->onTouchMoved = std::bind_front(&ChallengeCalendar::onTouchMoved, this);
    m_listener->onTouchEnded = std::bind_front(&ChallengeCalendar::onTouchEnded, this);
}

void ChallengeCalendar::onExit() {
    removeListener(std::exchange(m_listener, nullptr));
}

// The tab stays in the scene while another one is shown, whose touches it must not take.
bool ChallengeCalendar::isInGrid(const Touch& touch) const {
    return isShown() && m_grid.contains(toLocal(touch.location));
}

bool ChallengeCalendar::onTouchBegan(const Touch& touch) {
    if (!isInGrid(touch)) return false;
    // A second finger in the grid takes over, and lifting the first one then selects nothing.
    m_finger = touch.id;
    return true;
}

void ChallengeCalendar::onTouchMoved(const Touch& touch) {
    // Leaving the grid cancels the touch for good; sliding back in does not revive it.
    if (m_finger == touch.id && !isInGrid(touch)) m_finger.reset();
}

void ChallengeCalendar::onTouchEnded(const Touch& touch) {
    if (m_finger != touch.id || !isInGrid(touch)) return;
    // The cell where the finger landed counts, even if it has since slid to another one.
    const Vec2 start = toLocal(touch.start) - m_grid.origin();
    // Heights grow upwards but rows count down from the top, hence the subtraction. At a pitch of
    // 90 a height of 500 gives 6 - 6 = row 0. A height of exactly 0 gives row 6, which selectCell
    // refuses.
    selectCell(kRows - static_cast<int>(std::ceil(start.y / m_pitch.height)),
               static_cast<int>(start.x / m_pitch.width));
}
