/*
 * Keeps timed events as rows of one SQLite table. Each operation opens its own connection through
 * `initDB`, which tests the file first and replaces it when its contents cannot be read. The work
 * then runs as a prepared `Statement` that must be finalized before the connection closes.
 * Failures end in the log, and a failed write is also reported to the player, at most once in a
 * run.
 */
#include "core/SqlManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/PlatformFunc.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoreTrouble.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "LocalData.db";
constexpr const char* kContents = "event_progress";
constexpr const char* kTable = "EventRecord";

std::string path() {
    return files::writableFolder() + kFile;
}

/// Runs a query and returns SQLite's result; the first column of each row goes to `answers`.
int ask(sqlite3* database, const char* sql, std::vector<std::string>& answers) {
    const auto collect = [](void* out, int, char** values, char**) {
        // A NULL column arrives as a null pointer, from which no string may be built. Returning 0
        // lets the query go on to its next row.
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    answers.clear();
    return sqlite3_exec(database, sql, collect, &answers, nullptr);
}

/// SQLite's result for reading what the game keeps; SQLITE_OK also when the file is empty.
int readTables(sqlite3* database) {
    std::vector<std::string> answers;
    // SQLITE_OK is 0, so any other result leaves at once. The check can also run without an error
    // and still list damage as rows, so its answer has to be exactly one row, "ok".
    if (const int result = ask(database, "PRAGMA quick_check", answers)) return result;
    if (answers != std::vector<std::string>{"ok"}) return SQLITE_CORRUPT;
    // In LIKE a bare underscore matches any character, hence the escape. SQLite's own tables, such
    // as the `sqlite_sequence` that autoincrement brings along, are skipped, while one called
    // "sqlitedata" would count.
    const char* tables =
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite~_%' "
        "ESCAPE '~'";
    if (const int result = ask(database, tables, answers)) return result;
    // A newly created database has no tables yet, which is no reason to replace it.
    if (answers.empty()) return SQLITE_OK;
    // As reading the missing table would.
    if (std::ranges::find(answers, kTable) == answers.end()) return SQLITE_ERROR;
    // Names every column that is read or written, to find a table of the same name but not of the
    // same making.
    return ask(database,
               "SELECT id, EventId, EventResId, StartTime, EndTime, BadgeNum, EventBoxState, "
               "CreateTime, UpdateTime FROM EventRecord LIMIT 0",
               answers);
}

/// A folder, a device or a pipe in the database's place.
bool isOtherThanAFile(const std::string& path) {
    // With an error code `status` does not throw. For an absent path `exists` is false, so a first
    // start does not count as an obstacle.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) && !fs::is_regular_file(status);
}

SqlManager::Connection open(const std::string& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails, and that handle must be closed
    // too. The message belongs to it, so it is logged before the reset.
    SqlManager::Connection database(handle, sqlite3_close);
    if (result != SQLITE_OK) {
        log::warning("Ossimvale fail to open db, error code:%d , error msg:%s", result,
                     sqlite3_errmsg(handle));
        database.reset();
    }
    return database;
}

void setAside(const std::string& path) {
    if (const auto notice = storeTrouble::setAside(path, kContents)) {
        settings().report(path, *notice);
    }
}

/// One statement with its parameters bound. `label` names it in the log when it fails.
class Statement {
public:
    // Values are bound in the order given, starting from parameter 1. If preparing fails,
    // `m_statement` stays null, nothing is bound, and `run` reports the result kept here.
    template <class... Values>
    Statement(const SqlManager::Connection& database, const char* label, const char* sql,
              const Values&... values)
        : m_database(database.get()), m_label(label) {
        m_result = sqlite3_prepare_v2(m_database, sql, -1, &m_statement, nullptr);
        [[maybe_unused]] int place = 0;
        if (m_statement) (bind(++place, values), ...);
    }
    // A copy would finalize the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    /// Returns whether there is a row to read.
    bool run() {
        // One step completes an INSERT, UPDATE or CREATE with SQLITE_DONE. A SELECT stops at its
        // first row with SQLITE_ROW, or gives SQLITE_DONE when nothing matches, which is not a
        // failure.
        if (m_statement) m_result = sqlite3_step(m_statement);
        if (m_result != SQLITE_ROW && m_result != SQLITE_DONE) {
            log::warning("Ossimvale implement: %s failed, error code:%d , error msg:%s", m_label,
                         m_result,
                         m_database ? sqlite3_errmsg(m_database) : "the database is not open");
        }
        return m_result == SQLITE_ROW;
    }

    /// Runs a statement that stores the player's progress, and tells the player, once in a run,
    /// when it cannot.
    void save() {
        static bool told = false;
        // The flag is shared by all statements and is reached only after a failure, so successful
        // writes do not use up the one notice.
        if (run() || m_result == SQLITE_DONE || std::exchange(told, true)) return;
        settings().report(
            path(), storeTrouble::unwritable(path(), kContents, storeTrouble::isInUse(m_result)));
    }

    // Columns count from 0, unlike parameters. Both readers need a `run` that returned true; a
    // NULL column reads as 0 or as an empty text.
    int number(int column) const { return sqlite3_column_int(m_statement, column); }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(m_statement, column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

private:
    void bind(int place, int value) { sqlite3_bind_int(m_statement, place, value); }
    void bind(int place, const std::string& value) {
        // SQLite takes its own copy of the bytes, so the bound text does not depend on how long
        // `value` lives. The length of -1 reads up to the first zero byte.
        sqlite3_bind_text(m_statement, place, value.c_str(), -1, SQLITE_TRANSIENT);
    }

    // Borrowed: the connection has to outlive the statement.
    sqlite3* m_database;
    const char* m_label;
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

/// Runs a statement whose parameters 1 to 6 are the event's columns, and 7 the time.
void writeEvent(const char* label, const char* sql, const EventData& event) {
    // The temporary statement is gone at the end of its full expression, before `database` closes.
    // `sqlite3_close` refuses to close a connection that still has unfinalized statements.
    const auto database = SqlManager::initDB();
    Statement(database, label, sql, event.EventId, event.EventResId, event.StartTime, event.EndTime,
              event.BadgeNum, event.EventBoxState, PlatformFunc::getLocalTime())
        .save();
}

// Positions follow the column list of the SELECT in `loadEventRecordById`; change both together.
EventData loadRecord(const Statement& row) {
    return {.EventId = row.number(0),
            .EventResId = row.number(1),
            .StartTime = row.number(2),
            .EndTime = row.number(3),
            .BadgeNum = row.number(4),
            .EventBoxState = row.text(5)};
}

}  // namespace

SqlManager* SqlManager::getInstance() {
    static auto* instance = new SqlManager;
    return instance;
}

SqlManager::Connection SqlManager::initDB() {
    const std::string file = path();
    if (isOtherThanAFile(file)) setAside(file);
    Connection database = open(file);
    // An error alone does not condemn the file; `isUnreadable` decides which results do. The
    // connection is closed before the file is set aside, and the second one is returned without
    // another check, so there is just one retry.
    if (database && storeTrouble::isUnreadable(readTables(database.get()))) {
        database.reset();
        setAside(file);
        database = open(file);
    }
    return database;
}

// False also means that the database is null or the query failed, not just that the table is
// missing.
bool SqlManager::tableIsExist(const Connection& database, const std::string& table) {
    return database &&
           Statement(database, "Find Table",
                     "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", table)
               .run();
}

void SqlManager::createEventRecordTable() {
    const auto database = initDB();
    if (tableIsExist(database, kTable)) return;
    Statement(database, "Create Table EventRecord",
              "CREATE TABLE EventRecord (id integer primary key autoincrement, EventId integer, "
              "EventResId integer, StartTime integer, EndTime integer, BadgeNum integer, "
              "EventBoxState text, CreateTime text, UpdateTime text)")
        .save();
}

// Parameter 7 fills both times, so a new row starts with equal ones. The table does not force
// `EventId` to be unique: inserting an event twice leaves two rows.
void SqlManager::insertEventRecord(const EventData& event) {
    writeEvent("Insert EventRecord Data",
               "INSERT INTO EventRecord (EventId, EventResId, StartTime, EndTime, BadgeNum, "
               "EventBoxState, CreateTime, UpdateTime) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)",
               event);
}

void SqlManager::updateEventRecord(const EventData& event) {
    // A loaded id of 0 stands for "no row", so real events need ids above 0. The load has closed
    // its connection by the time the write opens another.
    if (loadEventRecordById(event.EventId).EventId <= 0) return insertEventRecord(event);
    writeEvent("Update EventRecord Data",
               "UPDATE EventRecord SET EventResId = ?2, StartTime = ?3, EndTime = ?4, "
               "BadgeNum = ?5, EventBoxState = ?6, UpdateTime = ?7 WHERE EventId = ?1",
               event);
}

EventData SqlManager::loadEventRecordById(int eventId) {
    const auto database = initDB();
    // Declared after `database`, so it is finalized first. If an event has several rows, the
    // lowest `id`, the oldest, is the one read.
    Statement row(database, "Load EventRecord Data",
                  "SELECT EventId, EventResId, StartTime, EndTime, BadgeNum, EventBoxState "
                  "FROM EventRecord WHERE EventId = ? ORDER BY id",
                  eventId);
    return row.run() ? loadRecord(row) : EventData{.EventBoxState = ""};
}
