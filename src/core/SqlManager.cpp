#include "core/SqlManager.h"

#include <sqlite3.h>

#include "core/PlatformFunc.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

/// One statement with its parameters bound. `label` names it in the log when it fails.
class Statement {
public:
    template <class... Values>
    Statement(const SqlManager::Connection& database, const char* label, const char* sql,
              const Values&... values)
        : m_database(database.get()), m_label(label) {
        m_result = sqlite3_prepare_v2(m_database, sql, -1, &m_statement, nullptr);
        [[maybe_unused]] int place = 0;
        if (m_statement) (bind(++place, values), ...);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    /// Returns whether there is a row to read.
    bool run() {
        if (m_statement) m_result = sqlite3_step(m_statement);
        if (m_result != SQLITE_ROW && m_result != SQLITE_DONE) {
            log::warning("Ossimvale implement: %s failed, error code:%d , error msg:%s", m_label,
                         m_result,
                         m_database ? sqlite3_errmsg(m_database) : "the database is not open");
        }
        return m_result == SQLITE_ROW;
    }

    int number(int column) const { return sqlite3_column_int(m_statement, column); }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(m_statement, column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

private:
    void bind(int place, int value) { sqlite3_bind_int(m_statement, place, value); }
    void bind(int place, const std::string& value) {
        sqlite3_bind_text(m_statement, place, value.c_str(), -1, SQLITE_TRANSIENT);
    }

    sqlite3* m_database;
    const char* m_label;
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

/// Runs a statement whose parameters 1 to 6 are the event's columns, and 7 the time.
void writeEvent(const char* label, const char* sql, const EventData& event) {
    const auto database = SqlManager::initDB();
    Statement(database, label, sql, event.EventId, event.EventResId, event.StartTime, event.EndTime,
              event.BadgeNum, event.EventBoxState, PlatformFunc::getLocalTime())
        .run();
}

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
    sqlite3* handle = nullptr;
    const int result = sqlite3_open((files::writableFolder() + "LocalData.db").c_str(), &handle);
    Connection database(handle, sqlite3_close);
    if (result != SQLITE_OK) {
        log::warning("Ossimvale fail to open db, error code:%d , error msg:%s", result,
                     sqlite3_errmsg(handle));
        database.reset();
    }
    return database;
}

bool SqlManager::tableIsExist(const Connection& database, const std::string& table) {
    return database &&
           Statement(database, "Find Table",
                     "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", table)
               .run();
}

void SqlManager::createEventRecordTable() {
    const auto database = initDB();
    if (tableIsExist(database, "EventRecord")) return;
    Statement(database, "Create Table EventRecord",
              "CREATE TABLE EventRecord (id integer primary key autoincrement, EventId integer, "
              "EventResId integer, StartTime integer, EndTime integer, BadgeNum integer, "
              "EventBoxState text, CreateTime text, UpdateTime text)")
        .run();
}

void SqlManager::insertEventRecord(const EventData& event) {
    writeEvent("Insert EventRecord Data",
               "INSERT INTO EventRecord (EventId, EventResId, StartTime, EndTime, BadgeNum, "
               "EventBoxState, CreateTime, UpdateTime) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)",
               event);
}

void SqlManager::updateEventRecord(const EventData& event) {
    if (loadEventRecordById(event.EventId).EventId <= 0) return insertEventRecord(event);
    writeEvent("Update EventRecord Data",
               "UPDATE EventRecord SET EventResId = ?2, StartTime = ?3, EndTime = ?4, "
               "BadgeNum = ?5, EventBoxState = ?6, UpdateTime = ?7 WHERE EventId = ?1",
               event);
}

EventData SqlManager::loadEventRecordById(int eventId) {
    const auto database = initDB();
    Statement row(database, "Load EventRecord Data",
                  "SELECT EventId, EventResId, StartTime, EndTime, BadgeNum, EventBoxState "
                  "FROM EventRecord WHERE EventId = ? ORDER BY id",
                  eventId);
    return row.run() ? loadRecord(row) : EventData{.EventBoxState = ""};
}
