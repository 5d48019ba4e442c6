/*
 * Starts the game on damaged, odd, missing or forbidden files and checks that it says so once, in
 * plain words, and plays on. The usual path is to put the bad file in place, boot, play a script
 * from a new game into the hall, and then count the lines the run has logged. The database tests
 * also check that the bad file is kept under another name. The last test runs the built program as
 * a separate, unprivileged process and reads its output from a file, because file permissions do
 * not stop root.
 */
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tests/reliability/game_run.h"

namespace {

namespace fs = std::filesystem;

// Runs one or more statements on the file, which SQLite creates if it does not exist. A failed
// assertion here leaves only this function; the calling test goes on, marked as failed.
void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A database file that is not a world of this game, made from a saved world when it needs one.
struct BadDatabase {
    const char* name;
    void (*make)(const fs::path& file, const std::string& savedWorld);
};

void PrintTo(const BadDatabase& c, std::ostream* os) {
    *os << c.name;
}

const BadDatabase kBadDatabases[] = {
    {"Garbage", [](const fs::path& file, const std::string&) { writeFile(file, "no database here\n"); }},
    {"CutInHalf", [](const fs::path& file,
                     const std::string& saved) { writeFile(file, saved.substr(0, saved.size() / 2)); }},
    {"OverwrittenPages",
     [](const fs::path& file, const std::string& saved) {
         // The first 4096 bytes stay as they were, SQLite header included, so the file still looks
         // like a database from its start. After that every seventh byte is overwritten.
         std::string bytes = saved;
         for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(i * 31);
         writeFile(file, bytes);
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& file, const std::string&) {
         // This file is a sound SQLite database, so it opens without an error; only what is in it
         // shows that it is not a saved world.
         execSql(file,
                 "CREATE TABLE contacts (name, phone); INSERT INTO contacts VALUES ('Ann', '555');"
                 "CREATE TABLE myItemsOnScreen (a, b);");
     }},
    {"FirstRunFlagNotAWordTheGameKnows",
     [](const fs::path& file, const std::string& saved) {
         // The database itself is whole; the odd value is in the box beside it. Still the test
         // expects data.db to be the file moved aside.
         writeFile(file, saved);
         writeFile(file.parent_path() / "databaseEntries.box", "wendrel-box 1\ninserted\tMaybe\nend\n");
     }},
    {"NewerVersionOfTheGame",
     [](const fs::path& file, const std::string& saved) {
         writeFile(file, saved);
         execSql(file, "PRAGMA user_version = 2");
     }},
};

class BadDatabaseTest : public GameRun, public ::testing::WithParamInterface<BadDatabase> {
protected:
    // A world saved in a game played into the hall, folded into one file.
    std::string savedWorld() {
        boot();
        EXPECT_TRUE(play(std::string(kNewGame) + kIntoTheHall).ok);
        // The game is closed before the file is read, so that what it still held in a log beside
        // data.db is in the bytes. The folder is removed afterwards, and a test that wants it has
        // to make it again.
        app_.reset();
        std::string bytes = readFile(dataDir / "data.db");
        fs::remove_all(dataDir);
        return bytes;
    }
};

TEST_P(BadDatabaseTest, IsMovedAsideWithOneLineAndANewGamePlays) {
    std::string saved = savedWorld();
    fs::create_directories(dataDir);
    GetParam().make(dataDir / "data.db", saved);
    // Read back after the damage, to be compared with the kept copy; the lines of the first game
    // are dropped so that the counts below cover only the second.
    const std::string bad = readFile(dataDir / "data.db");
    lines_.clear();

    boot();
    auto result = play(std::string(kNewGame) + kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith("state store:"), 1u) << allLines();
    EXPECT_EQ(linesWith("moved it to data.db."), 1u) << allLines();
    // The player is told once, before the fresh world begins, under which name the old one is kept.
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    ASSERT_GE(lines().size(), 2u) << allLines();
    const std::string& moved = lines().front();
    // 12 is the length of the words searched for. From "moved it to data.db.damaged-1 and started"
    // the two steps cut out data.db.damaged-1, which the alert has to name.
    const size_t from = moved.find("moved it to ") + 12;
    const std::string aside = moved.substr(from, moved.find(" and started") - from);
    EXPECT_EQ(
        lines()[1],
        "alert: Progress Not Saved: The saved game could not be read and was kept aside as " + aside + ".")
        << allLines();
    // Whatever name was chosen, some file that starts with "data.db." must hold the same bytes as
    // the bad one. The final dot keeps companions such as data.db-wal out.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dataDir))
        kept = kept ||
               (entry.path().filename() != "data.db" &&
                entry.path().filename().string().rfind("data.db.", 0) == 0 && readFile(entry.path()) == bad);
    EXPECT_TRUE(kept) << "the bad file is kept beside the new one";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadDatabaseTest, ::testing::ValuesIn(kBadDatabases),
                         [](const auto& info) { return std::string(info.param.name); });

// What stands at data.db or beside it and is no regular file. None may hang the start or have the
// game write outside its folder: each is set aside with data.db, and a new game plays.
struct OddDatabaseFile {
    const char* name;
    const char* at;  // "data.db" or one of the files beside it
    void (*make)(const fs::path& file, const fs::path& outside);
};

void PrintTo(const OddDatabaseFile& c, std::ostream* os) {
    *os << c.name;
}

// Leaves a socket file with no one listening: bind makes the entry on disk and closing the
// descriptor does not remove it. The path must be shorter than sun_path, so that a zero byte of
// the cleared structure ends it.
void makeSocket(const fs::path& file) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file.string().size(), sizeof(address.sun_path));
    std::copy_n(file.c_str(), file.string().size(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
    ::close(fd);
}

// Opening a FIFO for reading waits until someone opens it for writing, which is how such a file
// could hang the start. The three companion names are the ones SQLite uses beside data.db for its
// log, its index and its journal.
const OddDatabaseFile kOddDatabaseFiles[] = {
    {"Fifo", "data.db",
     [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    {"FifoLog", "data.db-wal",
     [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    {"FifoJournal", "data.db-journal",
     [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    {"FolderIndex", "data.db-shm",
     [](const fs::path& file, const fs::path&) { fs::create_directories(file); }},
    {"Folder", "data.db",
     [](const fs::path& file, const fs::path&) { fs::create_directories(file / "inside"); }},
    {"Socket", "data.db", [](const fs::path& file, const fs::path&) { makeSocket(file); }},
    {"LinkToADevice", "data.db",
     [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/null", file); }},
    {"LinkOutOfTheFolder", "data.db",
     [](const fs::path& file, const fs::path& outside) {
         // SQLite takes an empty file for a new, empty database, so a store that followed the link
         // would write its tables here, and the size would show it.
         writeFile(outside / "elsewhere.db", "");
         fs::create_symlink(outside / "elsewhere.db", file);
     }},
};

// The files of a folder and their sizes.
std::map<std::string, std::uintmax_t> sizesIn(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& entry : fs::directory_iterator(folder))
        sizes[entry.path().filename().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return sizes;
}

class OddDatabaseFileTest : public GameRun, public ::testing::WithParamInterface<OddDatabaseFile> {};

TEST_P(OddDatabaseFileTest, IsSetAsideAndANewGamePlays) {
    const fs::path outside = dir_ / "outside";
    fs::create_directories(dataDir);
    fs::create_directories(outside);
    GetParam().make(dataDir / GetParam().at, outside);
    struct stat made {};
    ASSERT_EQ(::lstat((dataDir / GetParam().at).c_str(), &made), 0);
    const auto outsideBefore = sizesIn(outside);

    boot();
    auto result = play(std::string(kNewGame) + kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith("moved it to data.db.damaged-1 and started a fresh world"), 1u) << allLines();
    EXPECT_EQ(linesWith("alert: Progress Not Saved: The saved game could not be read and was kept aside as "
                        "data.db.damaged-1."),
              1u)
        << allLines();
    // "data.db" has 7 characters, so data.db-wal leaves -wal and data.db leaves nothing. The kept
    // companion is thus looked for as data.db.damaged-1-wal, the name that belongs to the kept
    // database.
    std::string beside = std::string(GetParam().at).substr(7);
    struct stat kept {};
    ASSERT_EQ(::lstat((dataDir / ("data.db.damaged-1" + beside)).c_str(), &kept), 0);
    EXPECT_EQ(kept.st_mode & S_IFMT, made.st_mode & S_IFMT);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataDir / "data.db")));
    // The game is closed first, so that a write made on closing would show in the comparison too.
    app_.reset();
    // Nothing was written through a link: what is outside the folder is as it was.
    EXPECT_EQ(sizesIn(outside), outsideBefore);
    // SQLite puts its side files next to the path it opens, so a database opened through the link
    // could have left these in /dev.
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
    EXPECT_FALSE(fs::exists("/dev/null-wal"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddDatabaseFileTest, ::testing::ValuesIn(kOddDatabaseFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class GarbageBoxTest : public GameRun, public ::testing::WithParamInterface<const char*> {};

// The boxes read on the way into a game: each is read many times, and said to be damaged once.
TEST_P(GarbageBoxTest, SaysSoOnceAndTheGamePlays) {
    const std::string box = GetParam();
    // The first line is a proper header, so the damage is in the body. The length of 28 counts
    // from the start and ends the file right after the tab, in the middle of a line and with no
    // end line.
    writeFile(dataDir / (box + ".box"), std::string("wendrel-box 1\n\x01\xff garbage \\q\tx\n", 28));

    boot();
    auto result = play(std::string(kNewGame) + kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(linesWith("settings box " + box + ".box is damaged"), 1u) << allLines();
    EXPECT_EQ(linesWith("settings box"), 1u) << allLines();
    EXPECT_EQ(app_->engine().errors.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, GarbageBoxTest,
                         ::testing::Values("settings", "gameProcess", "databaseEntries"));

// Every generated file but one, through links, as an install that lost a file would have them.
fs::path assetsWithout(const fs::path& root, const fs::path& into, const std::string& missing) {
    for (const char* top : {"images", "music"}) {
        fs::create_directories(into / top);
        // Folders are made for real and files are linked. The walk gives a folder before what is
        // in it, so the place for a link is there in time. The root has to be absolute, because a
        // relative link target is looked up from the link's own folder.
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            auto relative = fs::relative(entry.path(), root);
            if (entry.is_directory())
                fs::create_directories(into / relative);
            else if (relative.generic_string() != missing)
                fs::create_symlink(entry.path(), into / relative);
        }
    }
    return into;
}

TEST_F(GameRun, MissingImageIsDrawnAsAPlaceholderAndSaidOnce) {
    const std::string missing = "images/objects/scene1/board.png";
    ASSERT_TRUE(fs::exists(assetRoot / missing));
    assetRoot = assetsWithout(assetRoot, dir_ / "assets", missing);

    auto& game = boot();
    auto result = play(kNewGame);
    ASSERT_TRUE(result.ok) << result.message << allLines();
    eng::sdl::OffscreenCanvas canvas(game.engine());
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.render();
    result = play(kIntoTheHall);
    EXPECT_TRUE(result.ok) << result.message << allLines();
    canvas.render();
    EXPECT_EQ(linesWith(missing), 1u) << allLines();
    EXPECT_EQ(lines().size(), 1u) << allLines();
}

TEST_F(GameRun, MissingFontFileFallsBackAndIsSaidOnce) {
    const std::string missing = (dir_ / "none-such" / "Missing.ttf").string();
    auto table = eng::sdl::FontTable::standard();
    auto family = table.family("BIMINR");
    family.candidates[int(eng::sdl::ScriptGroup::Latin)] = {{missing}};
    table.set("BIMINR", family);

    boot([table](eng::Engine& engine) -> app::AttachedPlatform {
        // The display works with a reference to the metrics, so the shared pointer returned to
        // boot is what keeps them alive after this lambda ends.
        auto metrics = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log, table);
        engine.display.setMetrics(*metrics);
        return metrics;
    });
    auto result = play(std::string(kNewGame) + kIntoTheHall + "expect text \"Never Judge A Wendrel\"\n");
    EXPECT_TRUE(result.ok) << result.message << allLines();
    eng::sdl::OffscreenCanvas canvas(app_->engine());
    canvas.render();
    EXPECT_EQ(linesWith(missing), 1u) << allLines();
    EXPECT_EQ(linesWith("font file missing"), 1u) << allLines();
}

// A documents folder that cannot even be made: the game says so in one clear line and runs on.
TEST_F(GameRun, UnwritableFolderIsSaidClearlyAndNothingBreaks) {
    // A regular file stands where a parent folder is needed, so making the folder fails for root
    // too, which permission bits would not bring about.
    writeFile(dir_ / "a-file", "where the folder should be");
    dataDir = dir_ / "a-file" / "data";

    auto& game = boot();
    auto result = play(
        "wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect screen main_menu\ntap \"btnstart\"\n"
        "wait 2500\nexpect screen story\nwait 1500\ntap \"btncontinue\"\nwait 2500\n"
        "tap \"btncontinue\"\nwait 2500\nexpect screen jscene1\n");
    EXPECT_TRUE(result.ok) << result.message << allLines();
    EXPECT_EQ(
        linesWith("progress cannot be saved: the folder or file cannot be written (the documents folder"), 1u)
        << allLines();
    EXPECT_EQ(
        linesWith("alert: Progress Not Saved: Progress cannot be saved because the game's folder or file "
                  "cannot be written."),
        1u)
        << allLines();
    EXPECT_EQ(linesWith("alert:"), 1u) << allLines();
    EXPECT_EQ(game.engine().errors.count(), 0);
}

// The real program on a folder it may read but not write, or not even read. Root reads and writes
// everything, so then the program runs as nobody; where nobody cannot reach the build tree (a root
// build under /root), it runs a copy of the program and its assets from the test's own folder.
class ForbiddenFolderTest : public GameRun, public ::testing::WithParamInterface<mode_t> {
protected:
    static constexpr uid_t kNobody = 65534;

    // The group goes first, because after setuid the process has no right left to change it. There
    // is no way back, so this is called only in a forked child. A process that is not root stays
    // as it is and counts as dropped.
    static bool dropToNobody() { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }

    static bool otherUserCanRun(const fs::path& exe) {
        // Asked in a child, so the test keeps its own rights. _exit ends the child without running
        // the exit handlers or flushing the buffers it inherited from the test.
        pid_t pid = fork();
        if (pid == 0) _exit(dropToNobody() && access(exe.c_str(), X_OK) == 0 ? 0 : 1);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The program and where its assets are, as the unprivileged user can reach them; nothing when
    // even a copy in the test's folder is out of its reach.
    std::optional<std::pair<fs::path, fs::path>> reachableProgram() {
        fs::path exe = fs::path(WENDREL_BINARY_DIR) / "wendrel";
        if (otherUserCanRun(exe)) return std::pair{exe, fs::path(WENDREL_BINARY_DIR)};
        fs::path copy = dir_ / "open" / "program";
        fs::create_directories(copy);
        fs::copy_file(exe, copy / "wendrel", fs::copy_options::overwrite_existing);
        for (const char* top : {"images", "music"})
            fs::copy(fs::path(WENDREL_BINARY_DIR) / top, copy / top, fs::copy_options::recursive);
        // A copy takes over the permissions of its source, so reading and entering are opened to
        // others here. The walk leaves out the top folder, which gets its own line after it.
        for (const auto& entry : fs::recursive_directory_iterator(copy))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        fs::permissions(copy, fs::perms::all);
        if (!otherUserCanRun(copy / "wendrel")) return std::nullopt;
        return std::pair{copy / "wendrel", copy};
    }

    int runAsOtherUser(const fs::path& exe, const fs::path& assets, const fs::path& script,
                       const fs::path& output) {
        // The child's own failures have their own codes: 125 when rights cannot be dropped, 126
        // when the output cannot be opened, 127 when the program does not start. Death by a signal
        // gives 128 plus its number, so an abort, signal 6, is 134.
        pid_t pid = fork();
        if (pid == 0) {
            if (!dropToNobody()) _exit(125);
            int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0) _exit(126);
            dup2(fd, 1);
            dup2(fd, 2);
            std::string art = (dir_ / "open" / "artifacts").string();
            execl(exe.c_str(), exe.c_str(), "--headless", "--script", script.c_str(), "--data-dir",
                  dataDir.c_str(), "--assets", assets.c_str(), "--seed", "7", "--artifacts", art.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_P(ForbiddenFolderTest, IsSaidClearlyAndTheGameRuns) {
    boot();
    ASSERT_TRUE(play(std::string(kNewGame) + kIntoTheHall).ok);
    app_.reset();
    fs::create_directories(dir_ / "open");
    fs::permissions(dir_ / "open", fs::perms::all);
    auto program = reachableProgram();
    if (!program) GTEST_SKIP() << "the unprivileged user can reach neither the build tree nor " << dir_;
    // Files first, folder last: once the folder has lost its rights, its files can no longer be
    // listed or changed by an ordinary user.
    for (const auto& entry : fs::directory_iterator(dataDir))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dataDir, static_cast<fs::perms>(GetParam()));
    fs::path script = dir_ / "open" / "menu.txt";
    // A folder that may still be read keeps the saved game: Continue leads back into the hall, and
    // the door the code opened stands open.
    writeFile(script, std::string("wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect screen main_menu\n") +
                          (GetParam() == 0555 ? "tap \"btncontinue\"\nwait 2500\nexpect screen hallscene\n"
                                                "tap \"downarrow\"\nwait 600\nexpect screen jscene1\n"
                                                "expect visible \"Door Open\"\nexpect hidden \"Door Close\"\n"
                                              : ""));
    fs::path output = dir_ / "open" / "output.txt";

    int code = runAsOtherUser(program->first, program->second, script, output);
    // Given back before any check can end the test, so the folder can be listed and removed again.
    fs::permissions(dataDir, fs::perms::owner_all);
    if (code == 125) GTEST_SKIP() << "cannot run as another user here";
    std::string said = readFile(output);
    EXPECT_EQ(code, 0) << said;
    EXPECT_EQ(count(said, "progress cannot be saved: the folder or file cannot be written"), 1u) << said;
    EXPECT_EQ(count(said,
                    "alert: Progress Not Saved: Progress cannot be saved because the game's folder or file "
                    "cannot be written."),
              1u)
        << said;
    EXPECT_EQ(count(said, "alert:"), 1u) << said;
    EXPECT_EQ(said.find("Handling the unhandled error"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Modes, ForbiddenFolderTest, ::testing::Values(0555, 0000),
                         [](const auto& info) { return info.param == 0 ? "Unreadable" : "ReadOnly"; });

}  // namespace
