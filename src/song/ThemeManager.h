#pragma once

#include <string>
#include <vector>

#include "song/ThemeModel.h"

/// The four tile themes with their locks, the selected one, and the loading of its art. An id that
/// no theme has stands for the first theme.
class ThemeManager {
public:
    static constexpr int kThemeCount = 4;

    static ThemeManager* getInstance();
    /// Reads the theme file and the stored locks and selection. False, with a warning and four
    /// plain themes, when the file cannot be used.
    bool init();

    const std::vector<ThemeModel>& getThemeList() const { return m_themes; }
    /// Never null.
    const ThemeModel* getTheme() const { return m_theme; }
    int getThemeId() const { return m_theme->getID(); }
    engine::Color getThemeScoreColor() const { return m_theme->getScoreColor(); }
    int getThemeScoreOpacity() const { return m_theme->getScoreOpacity(); }

    void setCurrentTheme(int id, bool save);
    void unlock(int id);
    void saveThemeList();

    /// Loads the selected theme's backgrounds and the tiles' sheet.
    void toloadThemeRes();
    /// Gives `toloadThemeRes` a head start in the background.
    void prefetchThemeRes() const;
    /// Unloads the art of the other themes.
    void unloadThemeRes();

private:
    ThemeManager();
    ThemeModel& themeWithId(int id);
    void readLocks();

    std::vector<ThemeModel> m_themes;
    const ThemeModel* m_theme = nullptr;
};

/// The name of a frame in the selected theme, whose id takes the place of the pattern's "%d".
std::string themeFrame(const char* pattern);
