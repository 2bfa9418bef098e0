#pragma once

#include "challenge/ChallengeCalendarCellModel.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// One day of the calendar. Its highlight, mark and number are children of the calendar, so that
/// all days are drawn in two batches, and the cell moves them along with itself.
class ChallengeCalendarCell : public engine::Node {
public:
    /// The model is not owned.
    static ChallengeCalendarCell* create(engine::Node* parent, engine::Size cellSize,
                                         ChallengeCalendarCellModel* model);

    ChallengeCalendarCell(engine::Node* parent, engine::Size cellSize,
                          ChallengeCalendarCellModel* model);

    bool init() override;
    void setPosition(engine::Vec2 position) override;
    void updateView();
    /// Whether its day lies between the app's first start and today.
    bool isPlayable() const;

    /// 0 is the top row.
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getCol() const { return m_col; }
    void setCol(int col) { m_col = col; }
    engine::Size getCellSize() const { return m_cellSize; }
    void setCellSize(engine::Size size) { m_cellSize = size; }
    ChallengeCalendarCellModel* getCellModel() const { return m_cellModel; }
    void setCellModel(ChallengeCalendarCellModel* model) { m_cellModel = model; }
    engine::Node* getSelfParent() const { return m_selfParent; }
    void setSelfParent(engine::Node* parent) { m_selfParent = parent; }

private:
    engine::Color numberColor() const;

    int m_row = 0;
    int m_col = 0;
    engine::Size m_cellSize;
    ChallengeCalendarCellModel* m_cellModel;
    engine::Node* m_selfParent;
    engine::Sprite* m_highlight = nullptr;
    engine::Sprite* m_finishMark = nullptr;
    engine::Label* m_number = nullptr;
};
