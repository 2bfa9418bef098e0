#include "core/SqlManager.h"

#include <sqlite3.h>

#include "engine/base/Calendar.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace {

using Database = test::DataFolderTest;

const EventData kNoRow{.EventBoxState = ""};

/// The first column of every row, each followed by a space.
std::string query(const char* sql) {
    std::string result;
    const auto append = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] + std::string(" ");
        return 0;
    };
    sqlite3_exec(SqlManager::initDB().get(), sql, append, &result, nullptr);
    return result;
}

TEST_F(Database, KeepsOneRowForEachEvent) {
    SqlManager::createEventRecordTable();
    const EventData older{1, 2, 3, 4, 5};
    EventData event{7, 1, 100, 200};
    calendar::replaceClock([] { return 1000; });
    SqlManager::updateEventRecord(older);
    SqlManager::updateEventRecord(event);

    calendar::replaceClock([] { return 2000; });
    SqlManager::createEventRecordTable();
    event = {7, 2, 101, 201, 30, PackageState::None, "'); DROP TABLE EventRecord; --"};
    SqlManager::updateEventRecord(event);

    EXPECT_EQ(SqlManager::loadEventRecordById(7), event);
    EXPECT_EQ(SqlManager::loadEventRecordById(1), older);
    EXPECT_EQ(SqlManager::loadEventRecordById(2), kNoRow);
    EXPECT_EQ(query("SELECT UpdateTime > CreateTime FROM EventRecord"), "0 1 ");
}

TEST_F(Database, NullColumnsReadAsNothing) {
    SqlManager::createEventRecordTable();
    query("INSERT INTO EventRecord (EventId) VALUES (3)");
    EXPECT_EQ(SqlManager::loadEventRecordById(3), (EventData{.EventId = 3, .EventBoxState = ""}));
}

TEST_F(Database, OneThatIsDamagedOrOutOfReachIsReportedAndLeftAlone) {
    const std::string garbage(4096, 'x');
    folder.write("LocalData.db", garbage);
    for (const std::string& place : {folder.path(), folder.path("no/such/folder")}) {
        files::setWritableFolder(place);
        SqlManager::createEventRecordTable();
        SqlManager::updateEventRecord({.EventId = 1});
        EXPECT_EQ(SqlManager::loadEventRecordById(1), kNoRow);
        EXPECT_EQ(test::takeWarnings("Insert EventRecord Data failed"), 1);
    }
    EXPECT_EQ(test::takeWarnings("fail to open db"), 1);
    test::takeWarnings("failed, error code");
    EXPECT_EQ(files::read("LocalData.db"), garbage);
}

}  // namespace
