/*
 * Runs SqlManager against a database file in the fixture's data folder and checks three things:
 * what is stored per event, what happens to a file that cannot be read, and what happens to one
 * that cannot be reached. Notices sent to the settings' trouble handler collect in `told`, which
 * the tests compare along with the logged warnings. Each scenario calls createEventRecordTable
 * first, as a start of the app does, and then updates and loads rows. Plain SQLite calls serve to
 * make foreign files, hold a lock and look at columns.
 */
#include "core/SqlManager.h"

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/base/Calendar.h"
#include "engine/storage/Settings.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFile = "LocalData.db";
/// Stands for a folder in the file's place.
const std::string kFolder = "a folder";
// What a load gives for an id that has no row, and also when the database cannot be opened: the
// defaults, but with an empty box text.
const EventData kNoRow{.EventBoxState = ""};

class Database : public test::DataFolderTest {
protected:
    // The handler is in place before a test body runs, so notices from the first table creation
    // are caught too. Each one is flattened to "key: description".
    Database() {
        settings().setTroubleHandler([this](const storeTrouble::Notice& notice) {
            told.push_back(notice.key() + ": " + notice.describe());
        });
    }

    /// The bytes of a database that `sql` makes.
    std::string databaseOf(const char* sql) const {
        const std::string path = folder.path("made.db");
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
        sqlite3_close(database);
        std::string bytes = files::read(path).value();
        // Without the removal the next call would open this file again and add its table to the
        // ones already there.
        files::removeFile(path);
        return bytes;
    }

    std::vector<std::string> told;
};

/// The first column of every row, each followed by a space.
std::string query(const char* sql) {
    std::string result;
    // SQLite takes a plain function pointer, so the lambda captures nothing and the result string
    // travels through the void pointer. Returning 0 lets the query go on to the next row. A NULL
    // column comes as a null pointer, so queries must select values that are not NULL.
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
    // Creating the table again must keep the rows already in it.
    SqlManager::createEventRecordTable();
    // The quote in the text would end the SQL string if it were pasted into the statement; the
    // load below must return it unchanged.
    event = {7, 2, 101, 201, 30, PackageState::None, "'); DROP TABLE EventRecord; --"};
    SqlManager::updateEventRecord(event);

    EXPECT_EQ(SqlManager::loadEventRecordById(7), event);
    EXPECT_EQ(SqlManager::loadEventRecordById(1), older);
    EXPECT_EQ(SqlManager::loadEventRecordById(2), kNoRow);
    // Event 1 was written once, at 1000, which gives 0. Event 7 was created at 1000 and updated at
    // 2000, which gives 1. Replacing the row instead of updating it would lose the creation time.
    EXPECT_EQ(query("SELECT UpdateTime > CreateTime FROM EventRecord"), "0 1 ");
}

TEST_F(Database, NullColumnsReadAsNothing) {
    SqlManager::createEventRecordTable();
    query("INSERT INTO EventRecord (EventId) VALUES (3)");
    EXPECT_EQ(SqlManager::loadEventRecordById(3), (EventData{.EventId = 3, .EventBoxState = ""}));
}

TEST_F(Database, OneThatCannotBeReadIsSetAsideUntouchedAndAFreshOneServes) {
    SqlManager::createEventRecordTable();
    SqlManager::updateEventRecord({.EventId = 1, .BadgeNum = 30});
    const std::string sound = files::read(kFile).value();
    std::string noise(4096, 0);
    std::ranges::generate(noise, std::mt19937(7));
    // In order: bytes that are no database (the fixed seed gives the same ones on each run), a
    // database cut in half, a valid one without the table, one whose table lacks columns, and a
    // folder under the file's name.
    const std::string damaged[] = {
        noise,
        sound.substr(0, sound.size() / 2),
        databaseOf("CREATE TABLE settings (key TEXT PRIMARY KEY, value)"),
        databaseOf("CREATE TABLE EventRecord (id integer primary key, EventId integer)"),
        kFolder,
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        // Files set aside in earlier rounds stay in the folder, so the suffix counts up from 1 to
        // 5.
        const std::string keptAs = std::string(kFile) + ".unreadable-" + std::to_string(++number);
        SCOPED_TRACE(keptAs);
        // The round before left a fresh database here, which would also block making a folder of
        // that name.
        files::removeFile(folder.path(kFile));
        if (bytes == kFolder) {
            folder.write(std::string(kFile) + "/inside", "mine");
        } else {
            folder.write(kFile, bytes);
        }

        // As a start does.
        SqlManager::createEventRecordTable();
        SqlManager::updateEventRecord({.EventId = 1, .BadgeNum = number});
        // The sound database holds 30 and the rounds write 1 to 5, so the value can only come from
        // this round's fresh file.
        EXPECT_EQ(SqlManager::loadEventRecordById(1).BadgeNum, number);

        // The exchange empties the list for the next round. A round makes three calls but may give
        // just one notice.
        EXPECT_THAT(std::exchange(told, {}),
                    ElementsAre("store_event_progress_unreadable: could not be read, and was kept "
                                "as " +
                                keptAs));
        EXPECT_EQ(test::takeWarnings(keptAs), 1);
        if (bytes == kFolder) {
            EXPECT_EQ(files::read(folder.path(keptAs + "/inside")), "mine");
        } else {
            EXPECT_TRUE(files::read(folder.path(keptAs)) == bytes);
        }
    }
}

TEST_F(Database, OneThatCanBeReadIsNeverSetAside) {
    SqlManager::createEventRecordTable();
    SqlManager::updateEventRecord({.EventId = 1, .BadgeNum = 30});
    const std::string sound = files::read(kFile).value();
    // SQLite takes an empty file for a new database, so it is no reason to set anything aside. It
    // does change once the table is made, which is why only the sound bytes are compared.
    for (const std::string& bytes : {sound, std::string()}) {
        folder.write(kFile, bytes);
        SqlManager::createEventRecordTable();
        SqlManager::loadEventRecordById(1);
        EXPECT_TRUE(bytes.empty() || files::read(kFile) == bytes);
    }
    // The last round began with the empty file, so the row with 30 is gone.
    EXPECT_EQ(SqlManager::loadEventRecordById(1).EventId, 0);
    EXPECT_THAT(told, ElementsAre());
    EXPECT_FALSE(files::exists(std::string(kFile) + ".unreadable-1"));
}

TEST_F(Database, OneOutOfReachIsLeftAloneAndItsFailedWriteToldOnce) {
    SqlManager::createEventRecordTable();
    SqlManager::updateEventRecord({.EventId = 1, .BadgeNum = 30});
    const std::string sound = files::read(kFile).value();
    {
        // The transaction is never ended, so the exclusive lock lasts until the other process goes
        // away at the end of the block.
        const test::OtherProcess otherProgram([this] {
            sqlite3* database = nullptr;
            sqlite3_open(folder.path(kFile).c_str(), &database);
            sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        });
        SqlManager::createEventRecordTable();
        SqlManager::updateEventRecord({.EventId = 1, .BadgeNum = 31});
    }
    EXPECT_THAT(std::exchange(told, {}),
                ElementsAre("store_event_progress_in_use: cannot be saved while another program "
                            "uses LocalData.db"));
    EXPECT_EQ(test::takeWarnings("another program"), 1);
    EXPECT_GT(test::takeWarnings("database is locked"), 0);
    EXPECT_TRUE(files::read(kFile) == sound);
    // The write of 31 was refused and not kept for later, so the old row is read again.
    EXPECT_EQ(SqlManager::loadEventRecordById(1).BadgeNum, 30);

    // A database in a folder that does not exist cannot be opened. This is logged but, unlike the
    // lock, gives no notice.
    files::setWritableFolder(folder.path("no/such/folder"));
    SqlManager::createEventRecordTable();
    SqlManager::updateEventRecord({.EventId = 1});
    EXPECT_EQ(SqlManager::loadEventRecordById(1), kNoRow);
    EXPECT_GT(test::takeWarnings("fail to open db"), 0);
    test::takeWarnings("failed, error code");
    EXPECT_THAT(told, ElementsAre());
}

}  // namespace
