#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The order of the types is part of the file's format.
using SettingValue = std::variant<bool, int, float, double, std::string>;
using SettingValues = std::map<std::string, SettingValue>;

/// The SQLite database behind `Settings`. A transaction is appended to a write-ahead log, where
/// it survives the end of the process at once, and a power cut after `sync`.
class SettingsFile {
public:
    enum class Status {
        Loaded,
        Unreadable,
        /// Another program holds the file.
        InUse,
        /// Nothing is known to be wrong with the file, but the system refused.
        Unavailable,
    };

    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile();

    /// Opens the file and reads it, without changing what it holds.
    Status load(SettingValues& values);
    /// Stores the values of all these keys or of none. Does not wait for the disk.
    bool write(const SettingValues& values, const std::set<std::string>& keys);
    /// Moves the log into the database and waits for the disk.
    bool sync();

private:
    int connect();
    int read(SettingValues& values);
    bool prepareForWriting();
    bool execute(const char* sql);

    std::string m_path;
    sqlite3* m_database = nullptr;
    bool m_prepared = false;
};

}  // namespace engine
