/*
 * Shows one day through three nodes that it adds to the given parent rather than to itself.
 * Because they don't follow the cell on their own, setPosition places each of them. Changes to the
 * model show only after updateView, which also picks the number's colour.
 */
#include "challenge/ChallengeCalendarCell.h"

#include "challenge/DailyManager.h"
#include "core/Utils.h"

using namespace engine;

ChallengeCalendarCell* ChallengeCalendarCell::create(Node* parent, Size cellSize,
                                                     ChallengeCalendarCellModel* model) {
    return make<ChallengeCalendarCell>(parent, cellSize, model);
}

ChallengeCalendarCell::ChallengeCalendarCell(Node* parent, Size cellSize,
                                             ChallengeCalendarCellModel* model)
    : m_cellSize(cellSize), m_cellModel(model), m_selfParent(parent) {}

bool ChallengeCalendarCell::init() {
    setSize(m_cellSize);
    setAnchorPoint(anchor::middle);
    m_highlight = m_selfParent->add(Sprite::fromFrame("chal_img_cell_select.png"), {});
    m_highlight->setSize(m_cellSize);
    m_finishMark = m_selfParent->add(Sprite::fromFrame("chal_img_cell_finish.png"), {});
    m_number = m_selfParent->add(Label::withBitmapFont("", "fonts/challenge_num.fnt", 0), {}, 10);
    m_number->setExtraKerning(5);
    updateView();
    return true;
}

// Relies on the nodes made in init and on the cell's size. The mark is measured from the cell's
// lower left corner: for a cell of 99 by 89 at (650, 300) it lands at (681.5, 274.5).
void ChallengeCalendarCell::setPosition(Vec2 position) {
    Node::setPosition(position);
    m_highlight->setPosition(position);
    m_finishMark->setPosition(position - center() + Vec2{81, 19});
    m_number->setPosition(position);
}

void ChallengeCalendarCell::updateView() {
    m_highlight->setVisible(m_cellModel && m_cellModel->getIsSelected());
    m_finishMark->setVisible(m_cellModel && m_cellModel->getIsFinished());
    m_number->setVisible(m_cellModel != nullptr);
    // Without a model all three nodes are hidden, and nothing may be read from it below.
    if (!m_cellModel) return;
    m_number->setText(Int2String(m_cellModel->getMonthDay() + 1));
    m_number->setColor(numberColor());
}

bool ChallengeCalendarCell::isPlayable() const {
    if (!m_cellModel || !m_cellModel->getIsAvailable()) return false;
    const DailyManager* daily = DailyManager::getInstance();
    const int day = m_cellModel->getMonthDay();
    // Today itself is playable: if the current day is 14, day 14 passes this comparison and day 15
    // does not.
    return day <= daily->getCurrentMonthDay() && daily->isChallengeItemLargerThanAppStartDate(day);
}

// Needs a model. Selection wins over playability, so a selected day is white even if it can't be
// played.
Color ChallengeCalendarCell::numberColor() const {
    if (m_cellModel->getIsSelected()) return colors::white;
    return isPlayable() ? Color{51, 51, 51} : Color{170, 170, 170};
}
