#pragma once

#include "base/BaseDialog.h"

/// A dialog with a nine-slice panel behind its container.
class NinePNGBaseDialog : public BaseDialog {
public:
    void initView() override;

    engine::NineSliceSprite* getContainerBg() const { return m_containerBg; }
    void setContainerBg(engine::NineSliceSprite* panel) { m_containerBg = panel; }

private:
    engine::NineSliceSprite* m_containerBg = nullptr;
};
