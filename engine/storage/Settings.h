#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/SettingsFile.h"
#include "engine/storage/StoreTrouble.h"

namespace engine {

/// The key-value store that outlives the process. Until it is opened it lives in memory. A value
/// of another type than the one asked for reads as the fallback.
class Settings {
public:
    /// Opens or creates the file. One that cannot be read is set aside under another name.
    void open(const std::string& path);
    /// Flushes, and forgets the values.
    void close();
    /// Receives what the player is to be told when the store was set aside or cannot be written;
    /// trouble from before the call is reported at once.
    void setTroubleHandler(std::function<void(const storeTrouble::Notice&)> handler);
    /// Logs a warning that names the file and tells the player, as of this store's own trouble.
    /// The player's other stores report their trouble through this too.
    void report(const std::string& path, const storeTrouble::Notice& notice);

    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    /// The value written as JSON; nothing when the key is absent.
    std::optional<std::string> describe(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    /// Stores what was set since the last commit as one transaction. The director calls this
    /// after every tick and event; it costs nothing when nothing was set.
    void commit();
    /// Commits and waits for the disk; false when that failed.
    bool flush();

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, SettingValue value);

    SettingsFile::Status load();
    void reportUnwritable();

    std::string m_path;
    std::optional<SettingsFile> m_file;
    SettingValues m_values;
    std::set<std::string> m_uncommittedKeys;
    bool m_reportedUnwritable = false;
    bool m_isInUse = false;
    std::function<void(const storeTrouble::Notice&)> m_troubleHandler;
    std::vector<storeTrouble::Notice> m_untoldTrouble;
};

Settings& settings();

}  // namespace engine
