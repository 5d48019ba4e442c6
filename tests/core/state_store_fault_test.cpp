#include "tests/core/state_store_fixture.h"
#include "tests/reliability/fault_vfs.h"

namespace {

// The file layer fails every write to data.db after the given number have passed.
class FailingDiskTest : public StateStoreTest {
protected:
    FailingDiskTest() {
        fault_vfs::install();
        fault_vfs::clear();
        fault_vfs::watchFolder(dir_);
    }
    ~FailingDiskTest() override { fault_vfs::clear(); }
};

// The seeding reaches the file as one transaction of many pages. A medium that fails after any of
// them must leave nothing behind.
class InterruptedSeedingTest : public FailingDiskTest, public ::testing::WithParamInterface<int> {};

TEST_P(InterruptedSeedingTest, LeavesNothingAndTheNextStartSeedsFully) {
    fault_vfs::failWrites(SQLITE_IOERR_WRITE, GetParam());
    store_ = std::make_unique<game::StateStore>(dir_, boxes_, log_);
    store_->openDB();
    store_->useDatabase();
    EXPECT_GT(fault_vfs::failedCalls(), 0);
    EXPECT_FALSE(flag());
    EXPECT_EQ(tableCount(), 0);
    EXPECT_TRUE(log_.contains("seeding failed"));

    fault_vfs::clear();
    store_.reset();
    start();
    expectFreshWorld();
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, InterruptedSeedingTest, ::testing::Values(0, 1, 2, 5, 12, 20));

TEST_F(FailingDiskTest, InterruptedResetKeepsTheOldWorldAndTheNextStartSeedsANewOne) {
    auto& s = start();
    s.deleteStageRecord("scene3", "Door Close");
    s.insertRecord("Hammer", "images/objects/store/hammer.png", "No Message", "No Message");
    fault_vfs::failWrites(SQLITE_IOERR_WRITE, 3);
    s.resetAllProgress();
    EXPECT_GT(fault_vfs::failedCalls(), 0);
    EXPECT_EQ(flag(), "No");
    EXPECT_EQ(rawOne("SELECT count(*) FROM myItemsOnScreen WHERE scene = 'scene3'"), "8");
    EXPECT_EQ(rawCount("myInventorySystem"), 2);

    fault_vfs::clear();
    store_.reset();
    start();
    expectFreshWorld();
}

struct DamagedFile {
    const char* name;
    std::string (*damage)(const std::string& healthy);
};

void PrintTo(const DamagedFile& f, std::ostream* os) {
    *os << f.name;
}

const DamagedFile kDamagedFiles[] = {
    {"Garbage", [](const std::string&) { return std::string("these are not the bytes of a database\n"); }},
    {"OverwrittenHeader", [](const std::string& healthy) { return "not a database!!" + healthy.substr(16); }},
    {"CutShort", [](const std::string& healthy) { return healthy.substr(0, healthy.size() / 2); }},
};

class DamagedDatabaseTest : public StateStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedDatabaseTest, IsMovedAsideAndAFreshWorldSeeded) {
    start().deleteStageRecord("scene3", "Door Close");
    store_.reset();
    // Fold the write-ahead log into the file so the damage hits the saved world itself.
    std::filesystem::remove(dir_ / "data.db-wal");
    std::filesystem::remove(dir_ / "data.db-shm");
    const std::string damaged = GetParam().damage(readFile(dbFile()));
    writeFile(dbFile(), damaged);
    log_.clear();

    start();
    expectFreshWorld();
    EXPECT_EQ(readFile(dir_ / "data.db.damaged-1"), damaged);
    ASSERT_EQ(log_.lines().size(), 1u) << log_.lines().back();
    EXPECT_NE(log_.lines().front().find("moved it to data.db.damaged-1"), std::string::npos)
        << log_.lines().front();

    store_.reset();
    writeFile(dbFile(), damaged);
    start();
    expectFreshWorld();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data.db.damaged-1"));
    EXPECT_EQ(readFile(dir_ / "data.db.damaged-2"), damaged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabaseTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateStoreTest, DeletedDatabaseWithTheFlagYesIsSeededAgain) {
    start().deleteStageRecord("scene3", "Door Close");
    store_.reset();
    for (const char* file : {"data.db", "data.db-wal", "data.db-shm"}) std::filesystem::remove(dir_ / file);
    ASSERT_EQ(flag(), "Yes");

    start();
    expectFreshWorld();
}

// A table dropped under a running game: the session plays on from memory, the step that cannot be
// written is kept and said as damage, and the next start seeds again.
TEST_F(StateStoreTest, MissingTableWithTheFlagYesIsSeededAgain) {
    auto& s = start();
    s.deleteStageRecord("scene3", "Door Close");
    sqlite3* other = nullptr;
    sqlite3_open(dbFile().c_str(), &other);
    sqlite3_exec(other, "DROP TABLE memoryMap", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::vector<game::SaveFault> told;
    s.setFailureListener([&](const game::SaveFailure& failure) { told.push_back(failure.fault); });
    s.insertMemoryMaps("hallscene");
    EXPECT_EQ(s.selectMemoryMap().size(), 1u);
    EXPECT_EQ(s.keptSteps(), 1u);
    EXPECT_EQ(told, std::vector<game::SaveFault>{game::SaveFault::Damaged});
    EXPECT_TRUE(log_.contains("no such table: memoryMap"));

    start();
    expectFreshWorld();
}

// A flag box that reads as empty says nothing about the world; with every table there the saved
// progress stays, and the flag is written again.
TEST_F(StateStoreTest, DamagedFlagBoxKeepsTheSavedWorld) {
    start().deleteStageRecord("scene3", "Door Close");
    store_.reset();
    writeFile(boxes_.fileOf("databaseEntries"), "wendrel-box 1\ninserted\tYe");

    auto& s = start();
    EXPECT_EQ(s.selectStage("scene3").size(), 8u);
    EXPECT_EQ(rawCount("myItemsOnScreen"), firstRunRows() - 1);
    EXPECT_EQ(flag(), "Yes");
    EXPECT_TRUE(log_.contains("first-run flag was missing"));
}

// The session is played from memory; nothing reaches a file and the flag stays unset.
TEST_F(StateStoreTest, UnwritableDocumentsFolderPlaysInMemoryLeavesTheFlagUnsetAndNothingThrows) {
    std::filesystem::remove_all(dir_);
    writeFile(dir_, "a file where the folder should be");
    game::StateStore s(dir_ / "docs", boxes_, log_);
    std::vector<game::SaveFault> told;
    s.setFailureListener([&](const game::SaveFailure& failure) { told.push_back(failure.fault); });
    EXPECT_NO_THROW({
        s.openDB();
        s.useDatabase();
        EXPECT_EQ(s.selectStage("scene3").size(), 9u);
        s.insertRecord("Hammer", "images/objects/store/hammer.png", "No Message", "No Message");
        s.dynamicCave();
        s.insertMemoryMaps("hallscene");
        EXPECT_EQ(s.selectRecord().size(), 2u);
        EXPECT_EQ(s.selectOneWord().size(), 1u);
        s.resetAllProgress();
        EXPECT_EQ(s.selectRecord().size(), 1u);
    });
    // The reset's "No" is kept in memory, as the boxes it could not write; no seeding claimed "Yes".
    EXPECT_EQ(flag(), "No");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "docs"));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), game::SaveFault::CannotWrite);
    EXPECT_TRUE(log_.contains(
        "progress cannot be saved: the folder or file cannot be written (the documents folder"));
}

TEST_F(StateStoreTest, ClosedConnectionYieldsEmptyListsAndALogLine) {
    auto& s = start();
    s.dbClose();
    EXPECT_TRUE(s.selectStage("scene3").empty());
    EXPECT_TRUE(s.getStatus("cabinscene").empty());
    EXPECT_NO_THROW(s.createStatus("cabinscene", "completed"));
    EXPECT_TRUE(log_.contains("no database is open"));
    s.openDB();
    EXPECT_EQ(s.selectStage("scene3").size(), 9u);
    EXPECT_TRUE(s.getStatus("cabinscene").empty());
}

}  // namespace
