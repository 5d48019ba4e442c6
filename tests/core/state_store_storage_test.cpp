/*
 * Checks how the store treats a database file it did not just create, how a write behaves while
 * another connection holds the lock, and how error codes become save faults. The start-up tests
 * make a world, drop the store, change the file or the flag from outside and start again. The lock
 * test works on SqliteDb directly and never starts a store.
 */
#include <cerrno>
#include <chrono>
#include <thread>

#include "core/save_fault.h"
#include "core/sqlite_db.h"
#include "tests/core/state_store_fixture.h"

namespace {

// Runs one or more statements on a connection of its own and creates the file if there is none,
// which the lock test relies on. The fatal assertion leaves this helper, not the test that called
// it.
void execOn(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A world this game wrote before it stamped its files: the seven tables, the flag "Yes", version 0.
TEST_F(StateStoreTest, OurOwnUnstampedWorldIsKeptAndStamped) {
    // The deleted row is the mark of the old world: scene3 is seeded with 9 rows, so 8 after the
    // restart means kept and 9 would mean seeded anew.
    start().deleteStageRecord("scene3", "Door Close");
    store_.reset();
    // 0 is also what SQLite reports for a file whose version was never set.
    execOn(dbFile(), "PRAGMA user_version = 0");
    // Leaves the log to the second start, so the message looked for below cannot stem from the
    // first.
    log_.clear();

    auto& s = start();
    EXPECT_EQ(s.selectStage("scene3").size(), 8u);
    EXPECT_EQ(rawOne("PRAGMA user_version"), "1");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data.db.foreign-1"));
    EXPECT_TRUE(log_.contains("holds this game's world without its version; stamped it"));
}

// Without the flag "Yes" the same tables say nothing of whose they are.
TEST_F(StateStoreTest, AnUnstampedWorldWithoutTheFlagIsMovedAside) {
    start();
    store_.reset();
    execOn(dbFile(), "PRAGMA user_version = 0");
    game::writeBox(boxes_, "databaseEntries", {{"inserted", "No"}});

    start();
    expectFreshWorld();
    // Nothing was changed in the old world, so its rows would match a fresh one anyway; the file
    // moved aside shows that it was replaced.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data.db.foreign-1"));
}

// Another connection holds the file for writing and lets go a moment later: in any journal mode
// the game's write waits for it instead of failing.
class BusyJournalTest : public StateStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BusyJournalTest, AWriterThatLetsGoSoonIsWaitedFor) {
    execOn(dbFile(), (std::string("PRAGMA journal_mode = ") + GetParam() + "; CREATE TABLE t (x)").c_str());
    game::SqliteDb db(log_);
    ASSERT_EQ(db.open(dbFile()), game::SqliteDb::OpenResult::Opened);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    // Taken before the thread starts, so the lock is surely held when the game's write begins.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The thread has this connection to itself until the join.
    std::thread letGo([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    // IMMEDIATE asks for the write lock at once, so the wait falls on the first statement; if that
    // fails, the other two are skipped.
    bool written =
        db.exec("BEGIN IMMEDIATE") && db.exec("INSERT INTO t VALUES (?1)", {"1"}) && db.exec("COMMIT");
    // Joined before the close, as the COMMIT may still be running, and before any check: leaving
    // the test with an unjoined thread would end the program.
    letGo.join();
    sqlite3_close(other);
    EXPECT_TRUE(written) << db.lastError();
    EXPECT_EQ(rawOne("SELECT count(*) FROM t"), "1");
}

INSTANTIATE_TEST_SUITE_P(Modes, BusyJournalTest, ::testing::Values("DELETE", "TRUNCATE", "PERSIST", "WAL"));

TEST(SaveFaultTest, NamesTheCauseFromTheResultCodeAndTheSystemsAnswer) {
    using game::SaveFault;
    // Each case is a result code, an errno and the expected fault. For a failed write the errno
    // decides: ENOSPC and EDQUOT mean a full disk, EIO or 0 do not. Extended codes keep the plain
    // code in the low byte, as SQLITE_BUSY_SNAPSHOT, 517, holds SQLITE_BUSY, 5.
    const std::tuple<int, int, std::optional<SaveFault>> cases[] = {
        {SQLITE_OK, 0, std::nullopt},
        {SQLITE_DONE, 0, std::nullopt},
        {SQLITE_FULL, 0, SaveFault::DiskFull},
        {SQLITE_IOERR_WRITE, ENOSPC, SaveFault::DiskFull},
        {SQLITE_IOERR_FSYNC, EDQUOT, SaveFault::DiskFull},
        {SQLITE_IOERR_WRITE, EIO, SaveFault::CannotWrite},
        {SQLITE_IOERR_WRITE, 0, SaveFault::CannotWrite},
        {SQLITE_BUSY, 0, SaveFault::InUse},
        {SQLITE_BUSY_SNAPSHOT, 0, SaveFault::InUse},
        {SQLITE_LOCKED, 0, SaveFault::InUse},
        {SQLITE_READONLY_DIRECTORY, 0, SaveFault::CannotWrite},
        {SQLITE_CANTOPEN, EACCES, SaveFault::CannotWrite},
        {SQLITE_CORRUPT, 0, SaveFault::Damaged},
        {SQLITE_NOTADB, 0, SaveFault::Damaged},
    };
    for (const auto& [code, error, fault] : cases)
        EXPECT_EQ(game::saveFaultOfSqlite(code, error), fault) << code << " errno " << error;
    // Here there is no SQLite code, and the errno alone has to lead to the same faults.
    EXPECT_EQ(game::saveFaultOfErrno(ENOSPC), SaveFault::DiskFull);
    EXPECT_EQ(game::saveFaultOfErrno(EROFS), SaveFault::CannotWrite);
    EXPECT_EQ(game::saveFaultOfErrno(EACCES), SaveFault::CannotWrite);
}

}  // namespace
