#include "core/LanguageType.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/app/Device.h"

using namespace engine;

namespace {

struct Language {
    LanguageType type;
    std::string_view deviceCode;
    const char* table = "english";
};

using enum LanguageType;

constexpr auto kLanguages = std::to_array<Language>({
    {English, "en"},
    {Chinese, "zh", "chinese"},
    {ChineseTraditional, "zh", "chinese_tradition"},
    {French, "fr", "french"},
    {Italian, "it", "italian"},
    {German, "de", "german"},
    {Spanish, "es", "spanish"},
    {Dutch, "nl", "dutch"},
    {Russian, "ru", "russian"},
    {Korean, "ko", "korean"},
    {Japanese, "ja", "japanese"},
    {Hungarian, "hu", "hungarian"},
    {Portuguese, "pt", "portuguese"},
    {Arabic, "ar", "arabic"},
    {Norwegian, "nb", "norwegian"},
    {Polish, "pl", "polish"},
    {Turkish, "tr", "turkish"},
    {Ukrainian, "uk"},
    {Romanian, "ro"},
    {Bulgarian, "bg"},
    {Belarusian, "be"},
    {Vietnamese, "vi", "vietnamese"},
    {Thai, "th"},
    {Indonesian, "in", "indonesian"},
    {Farsi, "fa", "farsi"},
    {Finnish, "fi"},
    {Hindi, "hi", "hindi"},
    {Malay, "ms"},
});

constexpr std::array kTraditionalChineseCountries{"hk", "mo", "sg", "tw"};

/// The first language with that value in a column, or else English.
template <class T>
const Language& languageWith(T Language::*column, T value) {
    const auto found = std::ranges::find(kLanguages, value, column);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

}  // namespace

LanguageType deviceLanguage() {
    const device::Locale locale = device::locale();
    const std::string_view code = std::string_view(locale.language).substr(0, 2);
    const LanguageType language = languageWith(&Language::deviceCode, code).type;
    const bool isTraditional =
        std::ranges::any_of(kTraditionalChineseCountries,
                            [&](const char* country) { return locale.country == country; });
    return language == Chinese && isTraditional ? ChineseTraditional : language;
}

bool isRightToLeft(LanguageType language) {
    return language == Arabic || language == Farsi;
}

const char* languageTableName(LanguageType language) {
    return languageWith(&Language::type, language).table;
}
