/*
 * Tests the settings store on real files, through restarts, killed processes, full disks, rivals
 * for the same file and damaged data. Values set are seen at once by the getters, commit() puts
 * them in the store without waiting for the disk, and flush() also waits. The fixture keeps one
 * store and the troubles it reported, and storedInt looks at a copy of the folder to see what has
 * really been stored. A counter in place of fdatasync shows when the store waited for the disk.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/storage/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"

namespace {
int waitsForDisk = 0;
}

// Stands in for the C library's, which is how SQLite waits for the disk.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fdatasync(int file) {
    ++waitsForDisk;
    // Goes straight to the kernel, since calling fdatasync by name would end up in this function
    // again.
    return static_cast<int>(syscall(SYS_fdatasync, file));
}

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    // Called a second time in a test, it acts as a restart. The handler is set after opening, and
    // the test with a full disk at the start relies on troubles met while opening still reaching
    // it.
    void open() {
        store.open(path);
        store.setTroubleHandler([this](const storeTrouble::Notice& notice) {
            told.push_back(notice.key() + ": " + notice.describe());
        });
    }

    /// What the next start would find if the process were killed now.
    int storedInt(const std::string& key) const {
        const test::TemporaryFolder copy;
        // Copies the whole folder, as recent commits may be in the log beside the database.
        // Opening the copy also leaves the original alone, which can't be used twice at a time.
        std::filesystem::copy(folder.path(), copy.path());
        Settings next;
        next.open(copy.path("store.db"));
        return next.getInt(key, -1);
    }

    void expectToldOnce(const std::string& text) {
        // Empties the list as it checks it, so the next call sees just what came since.
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr(text)));
        EXPECT_EQ(test::takeWarnings(text), 1);
    }

    // Declared before the store and so destroyed after it: the files are still there when the
    // store closes.
    test::TemporaryFolder folder;
    std::string path = folder.path("store.db");
    std::vector<std::string> told;
    Settings store;
};

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the bytes contain a zero, which would otherwise end the string.
    const std::string bytes("a\0\xff", 3);
    open();
    store.setBool("bool", true);
    store.setInt("int", INT_MIN);
    store.setFloat("float", 0.1f);
    store.setDouble("double", 1.0 / 3);
    store.setString("digits", "007");
    store.setString("quoted", "\"é\"\n");
    store.setString("bytes", bytes);
    store.setInt("changed", 0);
    // The last type wins, so reading this as an int gives the fallback.
    store.setBool("changed", false);
    store.setBool("false", false);
    // Nothing was committed, so opening again has to save what is pending before it reads.
    open();

    EXPECT_TRUE(store.getBool("bool", false));
    EXPECT_EQ(store.getInt("int", 0), INT_MIN);
    EXPECT_EQ(store.getString("digits", ""), "007");
    EXPECT_EQ(store.getString("bytes", ""), bytes);
    // Text that looks like a number stays text: the fallback 5 comes back, not 7.
    EXPECT_EQ(store.getInt("digits", 5), 5);
    EXPECT_EQ(store.getInt("changed", 5), 5);
    EXPECT_EQ(store.describe("false"), "false");
    // Written with the digits a float needs. Widened to a double first, it would show as
    // 0.10000000149.
    EXPECT_EQ(store.describe("float"), "0.1");
    EXPECT_EQ(store.describe("double"), "0.3333333333333333");
    EXPECT_EQ(store.describe("quoted"), R"("\"é\"\n")");
    EXPECT_EQ(store.describe("absent"), std::nullopt);
}

TEST_F(SettingsTest, LivesInMemoryUntilOpened) {
    store.setInt("gems", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("gems", 0), 3);
}

TEST_F(SettingsTest, CommitStoresWithoutWaitingForTheDiskAndIdlesForFree) {
    open();
    for (int round = 0; round < 2; ++round) {
        waitsForDisk = 0;
        // Each commit adds at least a page to SQLite's log, so 1500 of them pass the 1000 pages at
        // which it would by default tidy the log and wait for the disk.
        for (int gems = 1; gems <= 1500; ++gems) {
            store.setInt("gems", gems);
            store.commit();
        }
        EXPECT_EQ(waitsForDisk, 0);
        EXPECT_TRUE(store.flush());
        EXPECT_GT(waitsForDisk, 0);
    }
    store.setInt("gems", 7);
    // Set but not yet committed, so a killed process would lose the 7.
    EXPECT_EQ(storedInt("gems"), 1500);
    store.commit();
    EXPECT_EQ(storedInt("gems"), 7);

    // The same value again is no change, and a commit with nothing to store must cost nothing.
    store.setInt("gems", 7);
    EXPECT_EQ(test::countAllocations([&] { store.commit(); }), 0);
}

[[noreturn]] void buyForever(const std::string& path, std::atomic<int>& finished) {
    Settings store;
    store.open(path);
    for (int count = store.getInt("paid", 0) + 1;; ++count) {
        store.setInt("paid", count);
        // Belongs to the same transaction as the count. The 9000 spaces spread it over several
        // pages, so a transaction stored in part would show as two numbers that differ.
        store.setString("bought", std::to_string(count) + std::string(9000, ' '));
        store.commit();
        // Set after the commit, so it never runs ahead of what was stored.
        finished = count;
        // Flushing and reopening now and then lets the kill also strike in the middle of these.
        if (count % 20 == 0) store.flush();
        if (count % 50 == 0) store.open(path);
    }
}

TEST_F(SettingsTest, WhatATickStoresIsCommittedAtItsEndAndNotBefore) {
    settings().open(path);
    post([this] {
        director().handleEvent([] { settings().setInt("paid", 1); });
        // Still within the tick: handling an event here must not commit early, so the copy has no
        // value and gives -1.
        EXPECT_EQ(storedInt("paid"), -1);
    });
    test::tick();
    EXPECT_EQ(storedInt("paid"), 1);
    // This is the store shared by the program, which must let go of the folder before the fixture
    // deletes it.
    settings().close();
}

TEST_F(SettingsTest, AKilledProcessLeavesEveryFinishedTransactionWhole) {
    // Memory shared across fork, so the count written by the child is still readable after it was
    // killed.
    void* shared = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& finished = *new (shared) std::atomic<int>(0);
    for (int round = 0; round < 60 || finished < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) buyForever(path, finished);
        // Each round waits half a millisecond longer, 5 ms in round 10, so the kills strike at
        // different stages of the work.
        usleep(round * 500);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (round % 2 == 0) continue;  // Leaves the recovery to the next victim.

        open();
        const int paid = store.getInt("paid", 0);
        // May be greater, if the child was killed between its commit and the note in `finished`.
        ASSERT_GE(paid, finished);
        ASSERT_EQ(std::stoi(store.getString("bought", "0")), paid);
        ASSERT_THAT(told, ElementsAre());
        // The next child needs the store for itself.
        store.close();
    }
}

TEST_F(SettingsTest, AFailedCommitIsToldOnceAndStoredLater) {
    open();
    store.setInt("gems", 1);
    store.commit();
    {
        const test::FullDisk full;
        store.setInt("gems", 2);
        store.commit();
        store.setInt("stars", 3);
        // The second failure in a row, and yet just one notice and one warning are expected below.
        EXPECT_FALSE(store.flush());
    }
    expectToldOnce("cannot be saved");
    EXPECT_EQ(store.getInt("gems", 0), 2);
    EXPECT_EQ(storedInt("gems"), 1);

    // No value is set again. The store must remember both unsaved ones and write them once there
    // is room.
    store.commit();
    EXPECT_EQ(storedInt("gems"), 2);
    EXPECT_EQ(storedInt("stars"), 3);
}

TEST_F(SettingsTest, AFullDiskAtTheStartLosesNothing) {
    for (const int gems : {0, 1}) {  // First without a store, then with one.
        SCOPED_TRACE(gems);
        {
            const test::FullDisk full;
            open();
        }
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr("cannot be saved")));
        // Without a store the fallback 0 is right. In the second round the 1 saved by the first
        // must be readable although the disk is full.
        EXPECT_EQ(store.getInt("gems", 0), gems);
        store.setInt("gems", gems + 1);
        EXPECT_TRUE(store.flush());
        store.close();
    }
    test::takeWarnings("cannot be saved");
}

TEST_F(SettingsTest, AStoreThatIsInUseIsToldAsThatAndNeitherSetAsideNorWrittenOver) {
    const std::string inUse = "cannot be saved while another program uses store.db";
    for (const bool inThisProcess : {true, false}) {
        SCOPED_TRACE(inThisProcess);
        // Each round starts without the files of the last one.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        {
            const auto holdTheStore = [this](Settings& owner) {
                owner.open(path);
                owner.setInt("gems", 100);
                owner.commit();
            };
            Settings sameProcess;
            std::optional<test::OtherProcess> otherProcess;
            if (inThisProcess) {
                holdTheStore(sameProcess);
            } else {
                // Never deleted, so the store stays held until the other process ends.
                otherProcess.emplace([&] { holdTheStore(*new Settings); });
            }
            open();
            store.setInt("gems", 0);
            EXPECT_FALSE(store.flush());
            store.close();
            // Both must be closed before storedInt can look at what the owner left.
            sameProcess.close();
        }
        EXPECT_THAT(std::exchange(told, {}), ElementsAre("store_progress_in_use: " + inUse));
        EXPECT_EQ(storedInt("gems"), 100);
    }
    test::takeWarnings(inUse);
}

TEST_F(SettingsTest, AnUnreadableStoreIsSetAsideUntouchedWithItsLog) {
    open();
    // 500 values of 40 bytes fill about five pages of 4096 at least, so there is a fourth page to
    // damage below.
    for (int i = 0; i < 500; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
    store.close();
    open();
    // Read while the store is open, because SQLite removes the log when the last user closes it.
    const std::string database = files::read(path).value();
    const std::string log = files::read(path + "-wal").value();
    store.close();

    // Among them are a file that was never a database, one cut in half, and one whose start is
    // intact but whose fourth page is overwritten.
    const std::string damaged[] = {
        std::string(5000, 'x'),
        database.substr(0, database.size() / 2),
        std::string(database).replace(3 * 4096, 4096, 4096, '\xff'),
        "",
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        const std::string keptAs = "store.db.unreadable-" + std::to_string(++number);
        SCOPED_TRACE(keptAs);
        folder.write("store.db", bytes);
        // Written anew in each round, since the log is moved away together with its database.
        folder.write("store.db-wal", log);
        open();

        expectToldOnce(keptAs);
        // Compared inside EXPECT_TRUE, so that a failure doesn't print whole files.
        EXPECT_TRUE(files::read(folder.path(keptAs)) == bytes);
        EXPECT_TRUE(files::read(folder.path(keptAs + "-wal")) == log);
        // None of the old values may be taken over, and the fresh store must work at once.
        EXPECT_EQ(store.describe("key1"), std::nullopt);
        store.setInt("gems", number);
        store.close();
        EXPECT_EQ(storedInt("gems"), number);
    }
}

}  // namespace
}  // namespace engine
