/*
 * Tells the user's locale and opens web addresses, with an override for each that is kept in a
 * global. `locale` works from the name set by `setLocale`, then from the environment, then from
 * "en". `openUrl` checks the address before either the replacement opener or SDL sees it.
 */
#include "engine/app/Device.h"

#include <SDL_misc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine::device {
namespace {

std::string g_localeName;
std::function<bool(const std::string&)> g_urlOpener;

std::string localeName() {
    if (!g_localeName.empty()) return g_localeName;
    // The first variable that is set and not empty wins, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "en";
}

std::string lowerCase(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain char can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isWebAddress(const std::string& url) {
    // Blanks and control characters both count.
    const bool hasBlank = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
    return !hasBlank && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

Locale locale() {
    std::string name = lowerCase(localeName());
    // Cuts off encoding and modifier: "pt_br.utf-8" becomes "pt_br".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    Locale result{name.substr(0, separator)};
    // Taking the part after the last separator skips a script in between: "zh-hant-tw" gives "zh"
    // and "tw".
    if (separator != std::string::npos) result.country = name.substr(name.find_last_of("_-") + 1);
    if (result.language == "id") result.language = "in";
    return result;
}

void setLocale(const std::string& name) {
    g_localeName = name;
}

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log::warning("not a web address: %s", url.c_str());
        return false;
    }
    const bool opened = g_urlOpener ? g_urlOpener(url) : SDL_OpenURL(url.c_str()) == 0;
    if (!opened) log::info("No browser could open %s", url.c_str());
    return opened;
}

void replaceUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function brings the browser back.
    g_urlOpener = std::move(opener);
}

}  // namespace engine::device
