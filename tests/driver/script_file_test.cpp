/*
 * Checks how a script is loaded from disk: how play lines put the commands of other scripts into
 * the list, how errors are located, and which files are refused. Fixture tests write their scripts
 * into a temporary folder, load them with driver::loadScript, and compare either the commands or
 * the text that errorOf makes of the error. The last test calls the parser directly, with no file
 * behind the text.
 */
#include "driver/script_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using driver::Command;

namespace {

class ScriptFileTest : public ::testing::Test {
protected:
    ScriptFileTest()
        : dir_(fs::temp_directory_path() / ("wendrel-script-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir_);
    }
    // Uses the error_code form of remove_all, since an exception leaving a destructor would end
    // the whole test program.
    ~ScriptFileTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Creates the parent folders, so a name may hold a subfolder, and replaces a file of the same
    // name. Binary mode keeps the size equal to the text's length, which the size limits below
    // rely on.
    fs::path write(const std::string& name, const std::string& text) {
        fs::path file = dir_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // The message of the error loading `file` gives, or "loaded" when it loads.
    static std::string errorOf(const fs::path& file) {
        try {
            driver::loadScript(file);
            return "loaded";
        } catch (const driver::ScriptError& e) {
            // The name passed to where stands in when the error carries no file of its own. The
            // expected messages hold real paths, so a "?" in one would show that the path was
            // lost.
            return e.where("?");
        }
    }

    fs::path dir_;
};

TEST_F(ScriptFileTest, PlayedScriptsStandInTheirPlaceAndNameTheirOwnFileAndLine) {
    write("openings/hall.txt", "# the hall\nwait 10\nplay \"door.txt\"\nwait 30\n");
    write("openings/door.txt", "tap \"Door Close\"\n");
    auto commands = driver::loadScript(write("room.txt", "wait 1\nplay \"openings/hall.txt\"\n\nwait 2\n"));
    // The loop below runs over commands but also indexes expected, so a longer list must stop the
    // test here.
    ASSERT_EQ(commands.size(), 5u);
    const std::tuple<Command::Kind, int, const char*, int> expected[] = {
        {Command::Wait, 1, "", 1},
        {Command::Wait, 10, "openings/hall.txt", 2},
        {Command::TapName, 0, "openings/door.txt", 1},
        {Command::Wait, 30, "openings/hall.txt", 4},
        {Command::Wait, 2, "", 4},
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        auto [kind, number, file, line] = expected[i];
        EXPECT_EQ(commands[i].kind, kind) << i;
        EXPECT_EQ(commands[i].number, number) << i;
        EXPECT_EQ(commands[i].file, file) << i;
        EXPECT_EQ(commands[i].line, line) << i;
    }
    EXPECT_EQ(commands[2].text, "Door Close");
}

TEST_F(ScriptFileTest, AFaultyPlayLineOrPlayedScriptIsToldWithItsFileAndLine) {
    write("bad.txt", "wait 1\nwait soon\n");
    // Would never end by itself; the limit on depth is what stops it.
    write("loop.txt", "play \"loop.txt\"\n");
    // 3 MB of blank lines: one copy is under the 4 MB bound, two make 6 MB, so the second play
    // line is the one refused.
    write("big.txt", std::string(3u << 20, '\n'));
    fs::create_directories(dir_ / "folder");
    std::string dir = dir_.string() + "/";
    // A mistake inside a played script is told at its own place, as in "bad.txt:2". A script that
    // cannot be read at all has no line to point at, so the play line that asked for it is blamed,
    // as in "top.txt:2: plays ...".
    const std::pair<const char*, std::string> cases[] = {
        {"play \"bad.txt\"\n", dir + "bad.txt:2: wait takes a number of ms"},
        {"wait 1\nplay \"none.txt\"\n",
         dir + "top.txt:2: plays " + dir + "none.txt: cannot be read: No such file or directory"},
        {"play \"folder\"\n", dir + "top.txt:1: plays " + dir + "folder: not a regular file"},
        {"play \"loop.txt\"\n",
         dir + "loop.txt:1: plays scripts more than 8 deep: does a script play itself?"},
        // The script and what it plays are held to one bound together.
        {"play \"big.txt\"\nplay \"big.txt\"\n",
         dir + "top.txt:2: plays " + dir +
             "big.txt: beyond the 4 MB that a script and the scripts it plays may hold together"},
        {"play bad.txt\n", dir + "top.txt:1: play takes a quoted file name"},
        {"play \"bad.txt\" \"bad.txt\"\n", dir + "top.txt:1: play takes a quoted file name"},
    };
    // top.txt is written anew for each case, while the scripts it plays stay as set up above.
    for (const auto& [source, message] : cases)
        EXPECT_EQ(errorOf(write("top.txt", source)), message) << source;
}

TEST_F(ScriptFileTest, OnlyARegularFileOfAScriptsSizeIsRead) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::path big = write("big.txt", "");
    // One byte over the limit, while full.txt below is exactly at it and must load, so the limit
    // itself is still allowed.
    fs::resize_file(big, driver::kMaxScriptBytes + 1);
    // Newlines alone parse as blank lines, so size is the only thing that could get this file
    // refused.
    fs::path full = write("full.txt", std::string(driver::kMaxScriptBytes, '\n'));
    const std::pair<fs::path, std::string> cases[] = {
        {dir_ / "folder", "not a regular file"},
        {dir_ / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {big, "larger than 4 MB, too large for a script"},
        {dir_ / "none.txt", "cannot be read: No such file or directory"},
        {full, ""},
    };
    for (const auto& [file, why] : cases)
        EXPECT_EQ(errorOf(file), why.empty() ? "loaded" : file.string() + ": " + why) << file;
}

TEST(ScriptTextTest, APlayLineNeedsAScriptReadFromAFile) {
    try {
        // Text alone has no folder from which "hall.txt" could be looked up, so the play line is
        // an error, told with its line number.
        driver::parseScript("wait 1\nplay \"hall.txt\"\n");
        ADD_FAILURE() << "played without a file";
    } catch (const driver::ScriptError& e) {
        EXPECT_EQ(e.where("text"), "text:2: play needs a script read from a file");
    }
}

}  // namespace
