#pragma once

#include "base/BannerDialog.h"
#include "home/SettingSheet.h"

/// Base of the dialogs that the settings tab opens. Each holds the sprite sheet that they share.
class SettingDialog : public BannerDialog {
protected:
    static constexpr const char* kTallTitleBar = "set_img_dialog_top_2.png";
    static constexpr const char* kYellowButton = "set_btn_yellow.png";
    static constexpr const char* kGrayButton = "set_btn_gray.png";

    /// They all have the same width.
    explicit SettingDialog(float height);

    /// Adds a text in the bitmap font, scaled down if it is too wide for the panel.
    void addLine(const std::string& text, float size, engine::Vec2 position,
                 engine::Color color = engine::colors::white);

private:
    SettingSheet m_sheet;
};
