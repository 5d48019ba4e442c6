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
    EXPECT_EQ(saved().database, before.database);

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
