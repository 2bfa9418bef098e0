#pragma once

#include <memory>
#include <string>

#include "core/EventData.h"

struct sqlite3;

/// Keeps a row for each timed event in the local database. Every operation opens the file and
/// closes it again; a failure is logged and reaches no caller. A file that cannot be read is set
/// aside for a fresh one, and the player is told of that and of a write that failed.
class SqlManager {
public:
    /// An open database, which closes when this goes.
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// The kinds of row that can be loaded.
    enum class GetDataType { Idle = 0, EventRecord = 11 };

    static SqlManager* getInstance();

    /// Creates the file when it is absent, or in place of one that cannot be read; null when it
    /// cannot be opened.
    static Connection initDB();
    static bool tableIsExist(const Connection& database, const std::string& table);

    static void createEventRecordTable();
    static void insertEventRecord(const EventData& event);
    /// Inserts the event when it has no row yet.
    static void updateEventRecord(const EventData& event);
    /// Without a row, all numbers are 0 and the box text is empty.
    static EventData loadEventRecordById(int eventId);

    /// Kept for the caller; the operations above have no state.
    GetDataType getDBDataType() const { return m_dataType; }
    void setDBDataType(GetDataType type) { m_dataType = type; }

private:
    SqlManager() = default;

    GetDataType m_dataType = GetDataType::Idle;
};
