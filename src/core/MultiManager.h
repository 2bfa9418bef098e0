#pragma once

#include <string>
#include <vector>

#include "core/LanguageType.h"

/// A language that the picker offers.
struct LanguageDisplayName {
    LanguageType type = LanguageType::English;
    std::string name;
    bool supported = true;
};

/// Decides which languages are offered and which one is current, and loads its string table.
class MultiManager {
public:
    static MultiManager* getInstance();

    /// Reads the offered languages and loads the player's, or else the device's.
    void init(const std::string& file);
    /// The language of a table name; English for a name that cannot be offered.
    static LanguageType parse(const std::string& name);
    /// Loads English in place of a language that is not offered.
    void loadLanguage(LanguageType language, bool save);
    /// Loads and stores the player's choice, and posts `msg::kLanguageChange`.
    void changeLanguage(LanguageType language);

    LanguageType getCurLanguageType() const { return m_curLanguageType; }
    void setCurLanguageType(LanguageType language) { m_curLanguageType = language; }
    /// The current language's number, for the names of pictures.
    int getCurLanguageId() const { return static_cast<int>(m_curLanguageType); }
    int getSupportLanguageCount() const { return m_supportLanguageCount; }
    void setSupportLanguageCount(int count) { m_supportLanguageCount = count; }
    const std::vector<LanguageDisplayName>& getDisplayNameList() const { return m_displayNames; }

private:
    MultiManager() = default;

    LanguageType m_curLanguageType = LanguageType::English;
    int m_supportLanguageCount = 0;
    std::vector<LanguageDisplayName> m_displayNames;
};
