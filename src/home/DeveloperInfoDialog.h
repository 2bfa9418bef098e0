#pragma once

#include "home/SettingDialog.h"

/// The about box: the game's name, its version and where to write for support.
class DeveloperInfoDialog : public SettingDialog {
public:
    static void open();
    DeveloperInfoDialog();

    void initView() override;

private:
    void addVersion();
    void addContact();
};
