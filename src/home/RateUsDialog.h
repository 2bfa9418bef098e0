#pragma once

#include "home/SettingDialog.h"

/// Asks the player to rate the game in the store. Each opening counts with `RateDataMgr`.
class RateUsDialog : public SettingDialog {
public:
    /// Opens the prompt over the running scene, unless it is open there already.
    static void open();
    RateUsDialog();

    void initView() override;

private:
    void addMessage();
    void addAnswers();
    void onYesClick();
    void onNoClick();
};
