#pragma once

#include <map>
#include <set>
#include <string>

/// The string table: every text that the player reads, by key. It is never cleared, so a key that
/// a language lacks keeps the text that it had.
class CStrinCfg {
public:
    static CStrinCfg* getInstance();

    /// The key itself when the table lacks it. The text is valid until its key is loaded again.
    const char* getMultiString(const char* key) const;

    void setStringFile(std::string path) { m_file = std::move(path); }
    /// `shape` prepares Arabic script for drawing from left to right.
    void loadString(bool shape);

private:
    CStrinCfg() = default;
    void reportUnreadable();

    std::string m_file;
    std::set<std::string> m_reported;
    std::map<std::string, std::string, std::less<>> m_texts;
};

/// The text of a key in the current language.
std::string localized(const std::string& key);
/// The same, with a number in place of the text's first "%d".
std::string localized(const std::string& key, int number);
/// The same, with a text, such as the name of a file, in place of its first "%s".
std::string localized(const std::string& key, const std::string& text);
