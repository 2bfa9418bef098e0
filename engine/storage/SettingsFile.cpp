/*
 * Loads and stores settings as rows of one SQLite table, with a number for the type of each value.
 * `load` connects, checks the file and reads the rows; it has to come before `write` and `sync`,
 * which use its connection. Those two first call `prepareForWriting`, which sets up the log and
 * the table. `load` sorts SQLite's result codes into a `Status`, by which `Settings` decides
 * whether the file is set aside.
 */
#include "engine/storage/SettingsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/StoreTrouble.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

enum Column { kKeyColumn, kTypeColumn, kValueColumn };
// Must follow the order of the types in `SettingValue`: `writeRows` stores the variant's index, 1
// for an int, and `valueOf` reads it back by these names.
enum Type { kBool, kInt, kFloat, kDouble, kString };

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool hasContent(const std::string& path) {
    std::error_code error;
    // On failure `file_size` returns the largest number, so without the look at `error` a missing
    // file would seem to have content.
    return fs::file_size(path, error) > 0 && !error;
}

Statement compile(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// The length comes from SQLite, so null characters inside the text are kept. A number is converted
// to its digits, which lets `read` compare a count with "0".
std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// Runs a query that has one answer, and returns SQLite's result code.
int ask(sqlite3* database, const char* sql, std::string& answer) {
    const Statement query = compile(database, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    answer = textAt(query.get(), 0);
    return SQLITE_OK;
}

std::optional<SettingValue> valueOf(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, kTypeColumn)) {
        case kBool: return sqlite3_column_int(row, kValueColumn) != 0;
        case kInt: return sqlite3_column_int(row, kValueColumn);
        case kFloat: return static_cast<float>(sqlite3_column_double(row, kValueColumn));
        case kDouble: return sqlite3_column_double(row, kValueColumn);
        case kString: return textAt(row, kValueColumn);
        default: return std::nullopt;
    }
}

int readRows(sqlite3* database, SettingValues& values) {
    const Statement rows = compile(database, "SELECT key, type, value FROM settings");
    if (!rows) return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        auto value = valueOf(rows.get());
        // An unknown type number spoils the whole file. `values` may hold some rows by then;
        // `Settings::load` clears them.
        if (!value) return SQLITE_CORRUPT;
        values[textAt(rows.get(), kKeyColumn)] = std::move(*value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Parameters count from 1, columns from 0. A bool promotes to int and a float to double, so these
// three overloads serve the five types of `SettingValue`.
void bindColumn(sqlite3_stmt* insert, Column column, int value) {
    sqlite3_bind_int(insert, column + 1, value);
}

void bindColumn(sqlite3_stmt* insert, Column column, double value) {
    sqlite3_bind_double(insert, column + 1, value);
}

// With SQLITE_STATIC no copy is made, so the text must stay unchanged until the row is written.
void bindColumn(sqlite3_stmt* insert, Column column, const std::string& value) {
    sqlite3_bind_text64(insert, column + 1, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool writeRows(sqlite3* database, const SettingValues& values, const std::set<std::string>& keys) {
    const Statement insert = compile(database, "REPLACE INTO settings VALUES (?, ?, ?)");
    // Each key must be in `values`, or `at` throws. The first row that fails ends the loop, and
    // `write` rolls back those before it.
    return insert && std::ranges::all_of(keys, [&](const std::string& key) {
               const SettingValue& value = values.at(key);
               // A statement that has been stepped accepts new values only after a reset.
               sqlite3_reset(insert.get());
               bindColumn(insert.get(), kKeyColumn, key);
               bindColumn(insert.get(), kTypeColumn, static_cast<int>(value.index()));
               std::visit([&](const auto& held) { bindColumn(insert.get(), kValueColumn, held); },
                          value);
               return sqlite3_step(insert.get()) == SQLITE_DONE;
           });
}

}  // namespace

SettingsFile::~SettingsFile() {
    // On closing, SQLite merges the log into the database, which must spare a damaged one.
    if (m_database) {
        sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, !m_prepared, nullptr);
    }
    sqlite3_close(m_database);
}

SettingsFile::Status SettingsFile::load(SettingValues& values) {
    // SQLite would delete a log that has lost its database.
    if (!hasContent(m_path) && hasContent(m_path + "-wal")) return Status::Unreadable;
    // SQLite creates a missing file on opening, so one that is still absent could not be created.
    if (connect() != SQLITE_OK) return isPresent(m_path) ? Status::Unreadable : Status::Unavailable;
    const int result = read(values);
    if (result == SQLITE_OK) return Status::Loaded;
    if (storeTrouble::isUnreadable(result)) return Status::Unreadable;
    return storeTrouble::isInUse(result) ? Status::InUse : Status::Unavailable;
}

bool SettingsFile::write(const SettingValues& values, const std::set<std::string>& keys) {
    if (!prepareForWriting() || !execute("BEGIN")) return false;
    if (writeRows(m_database, values, keys) && execute("COMMIT")) return true;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    execute("ROLLBACK");
    return false;
}

bool SettingsFile::sync() {
    // The first write to an emptied log waits for the disk, so it is made here, not by `write`.
    return prepareForWriting() &&
           sqlite3_wal_checkpoint_v2(m_database, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr,
                                     nullptr) == SQLITE_OK &&
           execute("PRAGMA user_version = 1");
}

// The locking mode counts only if it is set before the log is first used, hence here, ahead of the
// queries in `read`.
int SettingsFile::connect() {
    const int result = sqlite3_open(m_path.c_str(), &m_database);
    // A sole owner needs no shared-memory file, and so can read even from a full disk.
    if (result == SQLITE_OK && !sqlite3_db_readonly(m_database, "main")) {
        execute("PRAGMA locking_mode = EXCLUSIVE");
    }
    return result;
}

int SettingsFile::read(SettingValues& values) {
    std::string health;
    std::string tables;
    if (const int error = ask(m_database, "PRAGMA integrity_check", health)) return error;
    if (health != "ok") return SQLITE_CORRUPT;
    if (const int error = ask(m_database, "SELECT count(*) FROM sqlite_schema", tables)) {
        return error;
    }
    // A new file has no tables and loads as no values. One with other tables but no `settings`
    // fails with SQLITE_ERROR, which `load` turns into Unreadable.
    return tables == "0" ? SQLITE_OK : readRows(m_database, values);
}

bool SettingsFile::prepareForWriting() {
    // Repeated until it succeeds once. With automatic checkpoints off, the log grows until `sync`
    // or closing merges it, so no commit waits for that. The `value` column has no declared type,
    // so SQLite keeps what was bound without converting it.
    m_prepared = m_prepared || execute(R"(
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = NORMAL;
        PRAGMA wal_autocheckpoint = 0;
        CREATE TABLE IF NOT EXISTS settings (
            key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID)");
    return m_prepared;
}

bool SettingsFile::execute(const char* sql) {
    return sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
