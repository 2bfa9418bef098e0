#pragma once

/// A hold on the sprite sheet that the settings tab shares with its dialogs, some of which also
/// open in other scenes. The sheet is unloaded a tick after the last hold has ended.
class SettingSheet {
public:
    SettingSheet();
    SettingSheet(const SettingSheet&) = delete;
    SettingSheet& operator=(const SettingSheet&) = delete;
    ~SettingSheet();
};
