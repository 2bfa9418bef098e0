#pragma once

#include "base/NinePNGBaseDialog.h"

/// A dialog with a panel, beneath which the banner ad shows while it is in the scene.
class BannerDialog : public NinePNGBaseDialog {
protected:
    void onEnter() override;
    void onExit() override;
};
