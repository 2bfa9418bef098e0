#pragma once

#include <map>
#include <string>

/// The addresses that the app is set up with. They come from its configuration file, unless the
/// host has overridden them; one that is set nowhere is empty.
class AppSettings {
public:
    static constexpr const char* kFile = "Configs/Configs.plist";
    static constexpr const char* kContentHost = "ContentHost";
    static constexpr const char* kPrivacyUrl = "PrivacyUrl";
    static constexpr const char* kTermsUrl = "TermsUrl";
    static constexpr const char* kSupportContact = "SupportContact";

    static AppSettings* getInstance();

    std::string contentHost() const { return get(kContentHost); }
    std::string privacyUrl() const { return get(kPrivacyUrl); }
    std::string termsUrl() const { return get(kTermsUrl); }
    std::string supportContact() const { return get(kSupportContact); }

    /// `key` is one of the four above.
    void setOverride(const std::string& key, const std::string& value) { m_overrides[key] = value; }

private:
    AppSettings() = default;
    std::string get(const std::string& key) const;

    std::map<std::string, std::string> m_overrides;
};
