#pragma once

#include "base/BannerDialog.h"

/// Asks whether the player really wants to leave the game.
class QuitGameDialog : public BannerDialog {
public:
    QuitGameDialog();
    void initView() override;

private:
    void addQuestion();
    void addAnswers();
    static void onQuit();
};
