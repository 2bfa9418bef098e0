/*
 * Owns the list of themes and a pointer to the selected one, and tells the resource handler which
 * art to load or drop. Initialising reads the themes, lays the stored locks over them and then
 * restores the selection, in that order. Unlocking and selecting write back to the user's stored
 * values. The tile sheet comes from the current event when that has one ready, otherwise from the
 * game's standard sheet.
 */
#include "song/ThemeManager.h"

#include <algorithm>

#include "core/FileManager.h"
#include "core/GameData.h"
#include "core/ResourceHandler.h"
#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "song/ThemeFile.h"

using namespace engine;

namespace {

constexpr const char* kThemeFile = "db/theme_list.json";
constexpr const char* kLocksKey = "theme_rec";
constexpr const char* kSelectionKey = "theme_sel";
constexpr const char* kTileSheet = "TileRes.plist";

/// Their ids still find the tiles' frames.
std::vector<ThemeModel> plainThemes() {
    std::vector<ThemeModel> themes(ThemeManager::kThemeCount);
    for (int id = 0; ThemeModel & theme : themes) theme.setID(id++);
    return themes;
}

/// Empty unless the current event brings tiles of its own.
std::string eventTileSheet() {
    const auto* data = GameData::getInstance();
    if (data->getCurEventData().resState != PackageState::Ready) return {};
    const std::string sheet = data->getEventResPath() + "TileResNet.plist";
    return FileManager::checkFileExists(sheet) ? sheet : "";
}

}  // namespace

ThemeManager* ThemeManager::getInstance() {
    // Created on the first call, which also runs `init` through the constructor, and never
    // destroyed.
    static auto* instance = new ThemeManager;
    return instance;
}

ThemeManager::ThemeManager() {
    init();
}

bool ThemeManager::init() {
    m_themes = readThemeFile(kThemeFile, kThemeCount);
    const bool isRead = !m_themes.empty();
    if (!isRead) {
        log::warning("The themes cannot be read from %s", kThemeFile);
        m_themes = plainThemes();
    }
    // The stored locks must follow the theme file, whose prices set the initial ones.
    readLocks();
    const int firstId = m_themes.front().getID();
    // The assignment to `m_themes` can leave `m_theme` dangling, so each reload has to end by
    // selecting again. Nothing is saved, as the value has just come from storage.
    setCurrentTheme(UDManager::getInstance()->getUserIntValue(kSelectionKey, firstId), false);
    return isRead;
}

void ThemeManager::readLocks() {
    std::vector<std::string> entries;
    Split2String(UDManager::getInstance()->getUserStringValue(kLocksKey, ""), entries, ";");
    for (const std::string& entry : entries) {
        std::vector<int> parts;
        Split2Int(entry, parts, ",");
        // "2,1" locks theme 2 and "2,0" unlocks it. Entries with fewer than two numbers are
        // skipped.
        if (parts.size() >= 2) themeWithId(parts[0]).setIsLocked(parts[1] == 1);
    }
}

ThemeModel& ThemeManager::themeWithId(int id) {
    // The list is never empty here, since `init` falls back to the plain themes, so `front` is
    // valid.
    const auto found = std::ranges::find(m_themes, id, &ThemeModel::getID);
    return found == m_themes.end() ? m_themes.front() : *found;
}

void ThemeManager::setCurrentTheme(int id, bool save) {
    m_theme = &themeWithId(id);
    // Stores the ID of the theme really selected, so an unknown `id` is not written.
    if (save) UDManager::getInstance()->setUserIntValue(kSelectionKey, getThemeId());
}

void ThemeManager::unlock(int id) {
    ThemeModel& theme = themeWithId(id);
    if (!theme.getIsLocked()) return;
    theme.setIsLocked(false);
    saveThemeList();
}

void ThemeManager::saveThemeList() {
    std::string text;
    for (const ThemeModel& theme : m_themes) {
        // Every entry starts with the separator: IDs 0 to 3 with only the first unlocked give
        // ";0,0;1,1;2,1;3,1".
        text = format("%s;%d,%d", text.c_str(), theme.getID(), theme.getIsLocked());
    }
    UDManager::getInstance()->setUserStringValue(kLocksKey, text);
}

void ThemeManager::prefetchThemeRes() const {
    auto* resources = ResourceHandler::getInstance();
    for (const ThemeBgModel& background : m_theme->backgrounds) {
        resources->prefetch(background.getBgImagePath());
    }
    // When an event sheet is in use, `toloadThemeRes` unloads the standard one, so fetching it
    // ahead would be wasted work.
    if (eventTileSheet().empty()) resources->prefetch(kTileSheet);
}

void ThemeManager::toloadThemeRes() {
    auto* resources = ResourceHandler::getInstance();
    for (const ThemeBgModel& background : m_theme->backgrounds) {
        resources->toloadImage(background.getBgImagePath());
    }
    const std::string eventSheet = eventTileSheet();
    // The event sheet takes the standard sheet's place, which is given up before the other is
    // loaded.
    if (!eventSheet.empty()) resources->unloadPlist(kTileSheet);
    resources->toloadPlist(eventSheet.empty() ? kTileSheet : eventSheet);
}

void ThemeManager::unloadThemeRes() {
    auto* resources = ResourceHandler::getInstance();
    for (const ThemeModel& theme : m_themes) {
        // The selected theme is passed over, so this can run while its art is on screen.
        if (theme.getID() == getThemeId()) continue;
        for (const ThemeBgModel& background : theme.backgrounds) {
            resources->unloadImage(background.getBgImagePath());
        }
        resources->unloadPlist(theme.getTilePlist());
    }
}

std::string themeFrame(const char* pattern) {
    // The ID is read at each call; a name built before a change of theme keeps the old ID.
    return withNumber(pattern, ThemeManager::getInstance()->getThemeId());
}
