#pragma once

#include "base/NinePNGBaseDialog.h"
#include "home/SettingSheet.h"

/// Base of the dialogs that the settings tab opens. They are drawn from its sprite sheet, and the
/// banner ad shows while one is in the scene.
class SettingDialog : public NinePNGBaseDialog {
protected:
    explicit SettingDialog(engine::Size size);

    /// Opens a new `Dialog` over the running scene, unless one of that name is open there: two
    /// fingers may press two buttons that lead to it.
    template <class Dialog>
    static void openOnce(const char* name) {
        if (canOpen(name)) present(engine::make<Dialog>(), name);
    }

    void onEnter() override;
    void onExit() override;

private:
    static bool canOpen(const char* name);
    static void present(engine::Node* dialog, const char* name);

    SettingSheet m_sheet;
};
