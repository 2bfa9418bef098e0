/*
 * Builds the list of languages on offer from a JSON file, picks the current one and loads its
 * string table. `init` must fill the list before `loadLanguage` runs, because that method checks a
 * language against it and falls back to English. `changeLanguage` takes the same path, then stores
 * the result and tells the listeners. If the file gives no array, the list stays empty and English
 * is loaded.
 */
#include "core/MultiManager.h"

#include <algorithm>
#include <array>

#include "core/CStrinCfg.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

using enum LanguageType;

constexpr const char* kLanguageKey = "game_lang";

/// The languages that the list of offered languages can name.
constexpr std::array kNameable{
    Chinese, ChineseTraditional, Spanish, Portuguese, Arabic,     Russian, German, French,
    Italian, Japanese,           Korean,  Vietnamese, Indonesian, Turkish, Farsi,  Hindi};
constexpr std::array kNeverOffered{ChineseTraditional, Korean, Japanese, Vietnamese, Thai};

std::optional<LanguageDisplayName> offeredLanguage(const rapidjson::Value& entry) {
    const auto type = jsonText(entry, "type");
    const auto name = jsonText(entry, "name");
    // An entry needs both texts. A missing `support` member counts as supported, but one that is
    // present must be exactly `true`.
    if (!type || !name) return std::nullopt;
    if (entry.HasMember("support") && !entry["support"].IsTrue()) return std::nullopt;
    const LanguageType language = MultiManager::parse(*type);
    if (std::ranges::count(kNeverOffered, language) > 0) return std::nullopt;
    return LanguageDisplayName{language, *name};
}

}  // namespace

MultiManager* MultiManager::getInstance() {
    static auto* instance = new MultiManager;
    return instance;
}

void MultiManager::init(const std::string& file) {
    m_displayNames.clear();
    if (const auto list = readJson(file); list && list->IsArray()) {
        for (const auto& entry : list->GetArray()) {
            if (const auto language = offeredLanguage(entry)) m_displayNames.push_back(*language);
        }
    }
    m_supportLanguageCount = static_cast<int>(m_displayNames.size());
    // The device's language is not stored here, so it is asked for again at each start until a
    // choice is saved.
    const int chosen = settings().getInt(kLanguageKey, static_cast<int>(deviceLanguage()));
    loadLanguage(static_cast<LanguageType>(chosen), false);
}

LanguageType MultiManager::parse(const std::string& name) {
    // English is not in `kNameable`, because a failed search already gives it.
    const auto* const found = std::ranges::find_if(
        kNameable, [&](LanguageType language) { return name == languageTableName(language); });
    return found == kNameable.end() ? English : *found;
}

void MultiManager::loadLanguage(LanguageType language, bool save) {
    const bool isOffered =
        std::ranges::count(m_displayNames, language, &LanguageDisplayName::type) > 0;
    m_curLanguageType = isOffered ? language : English;
    // Saves the language after the fallback: a choice that is not offered is stored as English.
    if (save) settings().setInt(kLanguageKey, getCurLanguageId());

    CStrinCfg* table = CStrinCfg::getInstance();
    table->setStringFile(format("db/language/%s.xml", languageTableName(m_curLanguageType)));
    table->loadString(m_curLanguageType == Arabic);
}

void MultiManager::changeLanguage(LanguageType language) {
    // The new table must be loaded before the post, so that listeners read the new texts.
    loadLanguage(language, true);
    notifications().post(msg::kLanguageChange);
}
