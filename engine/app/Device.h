#pragma once

#include <functional>
#include <string>

/// Facts and services of the machine that the game runs on.
namespace engine::device {

/// Lower-case codes, such as "pt" and "br". Indonesian is reported as "in".
struct Locale {
    std::string language;
    std::string country;
};

/// The user's locale, unless `setLocale` named another.
Locale locale();
/// Takes a name such as "pt_BR.UTF-8" or "pt-BR".
void setLocale(const std::string& name);

/// Opens an http or https address in the browser; refuses anything else.
bool openUrl(const std::string& url);
/// Hands accepted addresses to `opener` in place of the browser.
void replaceUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine::device
