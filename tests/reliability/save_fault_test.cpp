#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include "core/box_catalogue.h"
#include "core/state_store.h"
#include "engine/settings_box.h"
#include "tests/reliability/fault_vfs.h"
#include "tests/reliability/game_run.h"
#include "tools/reliability/saved_world.h"

namespace {

namespace fs = std::filesystem;

// From the hall to the right clock's clue and up its stair: a new diary page and a new room.
constexpr const char* kToTheCorridor =
    "tap 566 239\nwait 600\nexpect screen clockscene\ntap \"Right Clock\"\nwait 3100\ntap \"Right Stair\"\n"
    "wait 600\nexpect screen rightcorridorscene\n";
// Out of the hall and in again: the house front must show the door the code opened.
constexpr const char* kOutAndIn =
    "tap \"downarrow\"\nwait 600\nexpect screen jscene1\nexpect visible \"Door Open\"\nexpect hidden \"Door "
    "Close\"\n"
    "tap \"Door Open\"\nwait 600\nexpect screen hallscene\n";
// In the corridor: the bedroom door opens, a step of the world.
constexpr const char* kOpenTheBedroom =
    "tap \"Door Close\"\nwait 500\nexpect text \"Bedroom Door Opened\"\nwait 600\n";
constexpr const char* kToTheMenu = "wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect screen main_menu\n";

const std::string kAlertTitle = "alert: Progress Not Saved: ";

// Another program that holds data.db for writing, as a backup or a second copy of the game would.
class OtherWriter {
public:
    explicit OtherWriter(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherWriter() {
        if (releaser_.joinable()) releaser_.join();
        release();
        sqlite3_close(db_);
    }
    bool held() const { return held_; }
    void release() {
        if (held_.exchange(false)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    void releaseSoon() {
        releaser_ = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            release();
        });
    }

private:
    sqlite3* db_ = nullptr;
    std::atomic<bool> held_{false};
    std::thread releaser_;
};

class SaveFaultTest : public GameRun {
protected:
    SaveFaultTest() {
        fault_vfs::install();
        fault_vfs::clear();
        fault_vfs::watchFolder(dataDir);
    }
    ~SaveFaultTest() override { fault_vfs::clear(); }

    game::StateStore& store() { return *app_->game().store; }

    reliability::SavedWorld saved(const fs::path& folder) {
        std::string integrity;
        auto world = reliability::readFolder(folder, dir_ / "scratch", integrity);
        EXPECT_EQ(integrity, "ok");
        return world;
    }
    reliability::SavedWorld saved() { return saved(dataDir); }

    // What the same play leaves in a folder of its own when nothing fails.
    reliability::SavedWorld reference(const std::string& script) {
        fs::path played = dataDir;
        dataDir = dir_ / "reference";
        boot();
        EXPECT_TRUE(play(script).ok);
        app_.reset();
        auto world = saved();
        dataDir = played;
        lines_.clear();
        return world;
    }
};

struct Fault {
    const char* name;
    std::function<void()> arm;
    const char* told;  // the sentence of the alert
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

const Fault kFaults[] = {
    {"DiskFull", [] { fault_vfs::failWrites(SQLITE_FULL); },
     "Progress cannot be saved because the disk is full."},
    {"WriteError", [] { fault_vfs::failWrites(SQLITE_IOERR_WRITE); },
     "Progress cannot be saved because the game's folder or file cannot be written."},
    // A commit that gets some pages into the log before the medium fails.
    {"WriteErrorMidCommit", [] { fault_vfs::failWrites(SQLITE_IOERR_WRITE, 1); },
     "Progress cannot be saved because the game's folder or file cannot be written."},
    {"HeldByAnotherProgram", [] { fault_vfs::failWriteLocks(); },
     "Progress cannot be saved because another program is using the game's file."},
};

class SaveFaultWalkthroughTest : public SaveFaultTest, public ::testing::WithParamInterface<Fault> {};

// The player is told once; the file keeps exactly the steps before the fault, none half; the game
// shows every step as done; and once the fault clears the next saving step brings the file level
// with a play that never failed, which is also what a restart finds.
TEST_P(SaveFaultWalkthroughTest, IsToldOnceKeepsEveryStepAndLosesNothingOnceItClears) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall + kOutAndIn + kToTheCorridor);

    boot();
    store().setBusyTimeout(50);
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    const auto before = saved();
    GetParam().arm();

    auto result = play(std::string(kIntoTheHall) + kOutAndIn);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_GT(fault_vfs::failedCalls(), 0);
    EXPECT_EQ(linesWith(kAlertTitle + GetParam().told), 1u) << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    EXPECT_GT(store().keptSteps(), 1u);
    // The resume point and the flags wait for the steps they describe.
    EXPECT_EQ(saved(), before);

    fault_vfs::clear();
    result = play(kToTheCorridor);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(store().keptSteps(), 0u);
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    EXPECT_EQ(linesWith("the kept steps are saved"), 1u) << allLines();
    EXPECT_EQ(saved(), expected);

    app_->restart();
    EXPECT_EQ(saved(), expected);
    result =
        play(std::string(kToTheMenu) + "tap \"btncontinue\"\nwait 2500\nexpect screen rightcorridorscene\n");
    EXPECT_TRUE(result.ok) << result.message << allLines();
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultWalkthroughTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveFaultEpisodeTest : public SaveFaultTest, public ::testing::WithParamInterface<Fault> {};

// A fault that clears, and comes back once the file has caught up, is a new episode: the player is
// told again, so that no later loss goes unsaid.
TEST_P(SaveFaultEpisodeTest, IsToldAgainWhenItStartsAnewAfterTheFileCaughtUp) {
    boot();
    store().setBusyTimeout(50);
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    GetParam().arm();
    EXPECT_TRUE(play(kIntoTheHall).ok) << allLines();
    EXPECT_EQ(linesWith(kAlertTitle + GetParam().told), 1u) << allLines();

    fault_vfs::clear();
    EXPECT_TRUE(play(std::string(kOutAndIn) + kToTheCorridor).ok) << allLines();
    EXPECT_EQ(linesWith("the kept steps are saved"), 1u) << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();

    GetParam().arm();
    EXPECT_TRUE(play(kOpenTheBedroom).ok) << allLines();
    EXPECT_EQ(linesWith(kAlertTitle + GetParam().told), 2u) << allLines();
    EXPECT_EQ(linesWith("alert:"), 2u) << allLines();
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultEpisodeTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// What is still kept when the game ends is written then: the steps, and the boxes after them.
struct KeptAtExit {
    const char* name;
    void (*arm)(eng::BoxStore& boxes);
    void (*clear)(eng::BoxStore& boxes);
};

void PrintTo(const KeptAtExit& k, std::ostream* os) {
    *os << k.name;
}

const KeptAtExit kKeptAtExit[] = {
    {"Steps", [](eng::BoxStore&) { fault_vfs::failWrites(SQLITE_FULL); },
     [](eng::BoxStore&) { fault_vfs::clear(); }},
    {"Boxes", [](eng::BoxStore& boxes) { boxes.failSavesForTest(ENOSPC); },
     [](eng::BoxStore& boxes) { boxes.failSavesForTest(0); }},
    {"StepsAndBoxes",
     [](eng::BoxStore& boxes) {
         fault_vfs::failWrites(SQLITE_FULL);
         boxes.failSavesForTest(ENOSPC);
     },
     [](eng::BoxStore& boxes) {
         fault_vfs::clear();
         boxes.failSavesForTest(0);
     }},
};

class KeptAtExitTest : public SaveFaultTest, public ::testing::WithParamInterface<KeptAtExit> {};

TEST_P(KeptAtExitTest, IsWrittenWhenTheGameEnds) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall);
    boot();
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    GetParam().arm(app_->game().boxes);
    ASSERT_TRUE(play(kIntoTheHall).ok) << allLines();
    EXPECT_NE(saved(), expected);
    GetParam().clear(app_->game().boxes);
    app_.reset();
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(linesWith("could not be saved"), 0u) << allLines();
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeptAtExitTest, ::testing::ValuesIn(kKeptAtExit),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault that lasts past the end: the log says what is lost, and the boxes stay with the file.
TEST_F(SaveFaultTest, WhatCannotBeWrittenAtTheEndIsSaidAndTheBoxesStayWithTheFile) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    const auto before = saved();
    fault_vfs::failWrites(SQLITE_FULL);
    ASSERT_TRUE(play(kIntoTheHall).ok) << allLines();
    app_.reset();
    EXPECT_EQ(saved().boxes, before.boxes);
    EXPECT_EQ(linesWith("steps of this session (and the boxes gameProcess) could not be saved and are lost"),
              1u)
        << allLines();
    EXPECT_EQ(linesWith("holds the whole session"), 0u) << allLines();
    fault_vfs::clear();
    EXPECT_EQ(saved(), before);
}

// While another program keeps the file, the first step waits the whole timeout and the next ones
// only briefly: the player has been told, and each step is kept either way.
TEST_F(SaveFaultTest, AfterTheFirstWaitForAHeldFileTheStepsWaitOnlyBriefly) {
    constexpr long long kTimeout = 1'000'000, kBrief = 150'000;  // microseconds
    boot();
    store().setBusyTimeout(kTimeout / 1000);
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    fault_vfs::failWriteLocks();
    ASSERT_TRUE(play(std::string(kIntoTheHall) + kToTheCorridor).ok) << allLines();
    const auto tries = static_cast<long long>(store().keptSteps());
    ASSERT_GT(tries, 2);
    EXPECT_GE(fault_vfs::sleptMicroseconds(), kTimeout * 9 / 10);
    EXPECT_LE(fault_vfs::sleptMicroseconds(), kTimeout + (tries - 1) * kBrief);
}

// The seeding of a first start is a step like the others: kept while the disk is full, the game
// played on it, and the whole of it written, with the first-run flag after it, once there is room.
TEST_F(SaveFaultTest, AFirstStartOnAFullDiskIsSavedWholeOnceThereIsRoom) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall + kOutAndIn + kToTheCorridor);
    fault_vfs::failWrites(SQLITE_FULL);

    boot();
    auto result = play(std::string(kNewGame) + kIntoTheHall + kOutAndIn);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith(kAlertTitle + "Progress cannot be saved because the disk is full."), 1u)
        << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    EXPECT_EQ(saved().database, "");
    EXPECT_FALSE(app_->game().boxes.read("databaseEntries", "inserted"));

    fault_vfs::clear();
    result = play(kToTheCorridor);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    app_.reset();
    EXPECT_EQ(saved(), expected);
}

// A box that cannot be saved reads as saved for the rest of the session and is written with the
// next box that can be.
TEST_F(SaveFaultTest, ABoxThatCannotBeSavedIsToldOnceKeptAndWrittenLater) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall + kOutAndIn + kToTheCorridor);

    boot();
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    const auto before = saved();
    app_->game().boxes.failSavesForTest(ENOSPC);
    auto result = play(std::string(kIntoTheHall) + kOutAndIn);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith(kAlertTitle + "Progress cannot be saved because the disk is full."), 1u)
        << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    EXPECT_TRUE(app_->game().boxes.hasKept());
    EXPECT_EQ(game::readBox(app_->game().boxes, "gameProcess", "scene"), "hallscene");
    EXPECT_EQ(saved().boxes, before.boxes);

    app_->game().boxes.failSavesForTest(0);
    result = play(kToTheCorridor);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_FALSE(app_->game().boxes.hasKept());
    app_.reset();
    EXPECT_EQ(saved(), expected);
    for (const auto& entry : fs::directory_iterator(dataDir))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// A folder or file that cannot be written is found by the start-up's own write, before any step.
TEST_F(SaveFaultTest, TheStartUpProbeTellsAFullDiskBeforeTheFirstStep) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    app_.reset();
    lines_.clear();
    fault_vfs::failWrites(SQLITE_FULL);

    boot();
    EXPECT_EQ(linesWith("the start-up write probe failed"), 1u) << allLines();
    EXPECT_EQ(linesWith(kAlertTitle + "Progress cannot be saved because the disk is full."), 1u)
        << allLines();
    auto result = play(std::string(kToTheMenu) + "tap \"btncontinue\"\nwait 2500\nexpect screen jscene1\n");
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
}

// The player hears it in the language the game speaks.
TEST_F(SaveFaultTest, TheAlertIsInTheActiveLanguage) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    std::vector<std::pair<std::string_view, std::string>> settings;
    for (const game::BoxKey& key : game::findBox("settings")->keys)
        settings.emplace_back(key.key, key.key == "language" ? "german" : std::string(key.defaultOnRead));
    ASSERT_TRUE(game::writeBox(app_->game().boxes, "settings", settings));
    app_.reset();
    lines_.clear();
    fault_vfs::failWrites(SQLITE_FULL);

    boot();
    EXPECT_EQ(
        linesWith("alert: Fortschritt nicht gespeichert: Der Fortschritt kann nicht gespeichert werden, "
                  "weil der Datenträger voll ist."),
        1u)
        << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
}

TEST_F(SaveFaultTest, TheStartUpProbeTellsADatabaseHeldByAnotherProgram) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    app_.reset();
    lines_.clear();
    OtherWriter other(dataDir / "data.db");
    ASSERT_TRUE(other.held());

    boot();
    EXPECT_EQ(linesWith("progress cannot be saved: the database is in use by another program"), 1u)
        << allLines();
    EXPECT_EQ(
        linesWith(kAlertTitle + "Progress cannot be saved because another program is using the game's file."),
        1u)
        << allLines();
    other.release();
    auto result = play(std::string(kToTheMenu) + "tap \"btncontinue\"\nwait 2500\nexpect screen jscene1\n" +
                       kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(store().keptSteps(), 0u);
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
}

// A backup that holds the file for a moment is waited for: the step is saved and nothing is said.
TEST_F(SaveFaultTest, AProgramHoldingTheDatabaseBrieflyIsWaitedFor) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall);
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    OtherWriter other(dataDir / "data.db");
    ASSERT_TRUE(other.held());
    other.releaseSoon();
    auto result = play(kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(store().keptSteps(), 0u);
    EXPECT_EQ(linesWith("alert:"), 0u) << allLines();
    app_.reset();
    EXPECT_EQ(saved(), expected);
}

// How the game left the folder that then may be read but not written: closed, or killed, so that
// the write-ahead log beside data.db still holds the steps (and no index of it is left); and what
// happens to the log before the folder can be written again.
struct LeftFolder {
    const char* name;
    bool killed;
    void (*meddle)(const fs::path& folder);
};

void PrintTo(const LeftFolder& l, std::ostream* os) {
    *os << l.name;
}

const LeftFolder kLeftFolders[] = {
    {"Closed", false, nullptr},
    {"KilledWithItsLog", true, nullptr},
    {"KilledAndTheLogLostBeforeTheWrite", true,
     [](const fs::path& folder) { fs::remove(folder / "data.db-wal"); }},
};

class ReadOnlyFolderTest : public SaveFaultTest, public ::testing::WithParamInterface<LeftFolder> {
protected:
    // The files of the running game as a kill would leave them, in a folder of their own.
    void leaveAsKilled() {
        fs::path left = dir_ / "killed";
        fs::create_directories(left);
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename() != "data.db-shm")
                fs::copy_file(entry.path(), left / entry.path().filename());
        ASSERT_GT(fs::file_size(left / "data.db-wal"), 0u);
        app_.reset();
        dataDir = left;
        fault_vfs::watchFolder(dataDir);
    }
};

// The saved world is played on, with every step its log holds; the player is told at once; and
// once the folder can be written again every kept step reaches the file, over the same world.
TEST_P(ReadOnlyFolderTest, PlaysTheSavedWorldAndIsWrittenOnceItCanBe) {
    const auto expected =
        reference(std::string(kNewGame) + kIntoTheHall + kOutAndIn + kToTheCorridor + kOpenTheBedroom);
    boot();
    ASSERT_TRUE(play(std::string(kNewGame) + kIntoTheHall).ok) << allLines();
    if (GetParam().killed)
        ASSERT_NO_FATAL_FAILURE(leaveAsKilled());
    else
        app_.reset();
    const auto before = saved();
    lines_.clear();
    fault_vfs::failOpensForWriting();

    boot();
    EXPECT_EQ(linesWith(kAlertTitle +
                        "Progress cannot be saved because the game's folder or file cannot be written."),
              1u)
        << allLines();
    // The house front shows the door the code opened: the world Continue shows is the saved one.
    auto result = play(std::string(kToTheMenu) + "tap \"btncontinue\"\nwait 2500\nexpect screen hallscene\n" +
                       kOutAndIn + kToTheCorridor);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_GT(store().keptSteps(), 0u);
    EXPECT_EQ(saved(), before);

    fault_vfs::clear();
    if (GetParam().meddle) GetParam().meddle(dataDir);
    result = play(kOpenTheBedroom);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(store().keptSteps(), 0u);
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    app_.reset();
    EXPECT_EQ(saved(), expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyFolderTest, ::testing::ValuesIn(kLeftFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// data.db taken away or replaced while the game runs: the world in memory is written into a new
// file at the path, what stood there instead is kept, and nothing of the session is lost.
struct LostFile {
    const char* name;
    void (*take)(const fs::path& folder);
    const char* said;
    const char* keptAs;  // the name what stood there is kept under, if anything stood there
};

void PrintTo(const LostFile& l, std::ostream* os) {
    *os << l.name;
}

const LostFile kLostFiles[] = {
    {"Removed", [](const fs::path& folder) { fs::remove(folder / "data.db"); }, "data.db was removed",
     nullptr},
    {"RemovedWithItsLog",
     [](const fs::path& folder) {
         for (const char* name : {"data.db", "data.db-wal", "data.db-shm"}) fs::remove(folder / name);
     },
     "data.db was removed", nullptr},
    {"Replaced",
     [](const fs::path& folder) {
         writeFile(folder / "other.db", "another program's file");
         fs::rename(folder / "other.db", folder / "data.db");
     },
     "data.db was replaced by another file", "data.db.replaced-1"},
};

class LostFileTest : public SaveFaultTest, public ::testing::WithParamInterface<LostFile> {};

TEST_P(LostFileTest, TheWholeWorldIsWrittenIntoANewFile) {
    const auto expected = reference(std::string(kNewGame) + kIntoTheHall + kOutAndIn);
    boot();
    ASSERT_TRUE(play(kNewGame).ok) << allLines();
    GetParam().take(dataDir);
    auto result = play(std::string(kIntoTheHall) + kOutAndIn);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith(std::string("state store: ") + GetParam().said + " while the game ran"), 1u)
        << allLines();
    EXPECT_EQ(linesWith("the new data.db holds the whole world"), 1u) << allLines();
    EXPECT_EQ(store().keptSteps(), 0u);
    app_->restart();
    EXPECT_EQ(saved(), expected);
    if (GetParam().keptAs) {
        EXPECT_EQ(readFile(dataDir / GetParam().keptAs), "another program's file");
    }
    result = play(std::string(kToTheMenu) + "tap \"btncontinue\"\nwait 2500\nexpect screen hallscene\n" +
                  kOutAndIn);
    EXPECT_TRUE(result.ok) << result.message << allLines();
}

INSTANTIATE_TEST_SUITE_P(Ways, LostFileTest, ::testing::ValuesIn(kLostFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFaultTest, StaleTemporaryBoxFilesAreRemovedAtStart) {
    writeFile(dataDir / "gameProcess.box.tmp", "wendrel-box 1\nplayed\ty");
    writeFile(dataDir / "settings.box.tmp", "");
    boot();
    EXPECT_FALSE(fs::exists(dataDir / "gameProcess.box.tmp"));
    EXPECT_FALSE(fs::exists(dataDir / "settings.box.tmp"));
}

// Box files that are no box: each is said to be damaged once, and the game starts at once on its
// defaults. A pipe would block the start, a device would never end, a sparse giant would fill memory.
struct OddBox {
    const char* name;
    void (*make)(const fs::path& file);
};

void PrintTo(const OddBox& b, std::ostream* os) {
    *os << b.name;
}

const OddBox kOddBoxes[] = {
    {"Fifo", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    {"Device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
    {"LinkToZeros", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"Directory", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    {"HugeSparseFile",
     [](const fs::path& file) {
         int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(ftruncate(fd, off_t(2) << 30), 0);
         ::close(fd);
     }},
};

class OddBoxTest : public GameRun, public ::testing::WithParamInterface<OddBox> {};

TEST_P(OddBoxTest, IsDamagedOnceAndTheGameStartsOnDefaults) {
    fs::create_directories(dataDir);
    GetParam().make(dataDir / "settings.box");
    auto& game = boot();
    auto result = play(std::string(kToTheMenu) + "tap \"btnstart\"\nwait 2500\nexpect screen story\n");
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith("settings box settings.box is damaged"), 1u) << allLines();
    EXPECT_EQ(game.game().language, "english");
    EXPECT_EQ(game::readBox(game.game().boxes, "settings", "music"), "yes");
    EXPECT_EQ(game.engine().errors.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddBoxTest, ::testing::ValuesIn(kOddBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
