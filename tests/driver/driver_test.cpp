/*
 * Checks the script driver at three levels: parsing text into commands, running commands against a
 * small engine inside the test process, and launching the built game as a separate process. Runner
 * tests mostly go through play, which parses a source and hands it to a ScriptRunner working on a
 * TestTarget, so commands act on the engine that target owns. Process tests put a script into a
 * fresh folder, run the headless game through the shell, then look at the exit code and, for
 * refused files, the output. Messages are compared word for word, so rewording one in the driver
 * means changing it here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "driver/script.h"
#include "driver/script_runner.h"
#include "engine/engine.h"

using driver::Command;

TEST(DriverScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    auto commands = driver::parseScript(
        "# a comment\n\nwait 100\ntap 10.5 20\ntap \"Rusty Key\"\nslot \"Map\"\nalert 1\n"
        "expect screen jscene1\nexpect visible \"btn5\"\nexpect hidden \"Door Close\"\n"
        "expect text \"Wendrel \\\"805\\\"\"\nscreenshot hall.png\ndump\nrestart\n");
    // Has to be an ASSERT, as the checks below index up to 11 and would read past the end of a
    // shorter list.
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].kind, Command::Wait);
    EXPECT_EQ(commands[0].number, 100);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].kind, Command::TapAt);
    EXPECT_FLOAT_EQ(commands[1].x, 10.5f);
    EXPECT_EQ(commands[2].text, "Rusty Key");
    EXPECT_EQ(commands[3].kind, Command::Slot);
    EXPECT_EQ(commands[5].text, "jscene1");
    // Once C++ has undone its own escapes, the script holds a backslash before each inner quote.
    // The parser has to drop the backslash and must not end the text at that quote.
    EXPECT_EQ(commands[8].text, "Wendrel \"805\"");
    EXPECT_EQ(commands[11].kind, Command::Restart);
}

TEST(DriverScriptTest, MalformedLinesNameTheirLine) {
    const std::pair<const char*, int> cases[] = {
        {"wait\n", 1},      {"wait -5\n", 1},         {"wait soon\n", 1},        {"\n\ntap 10\n", 3},
        {"tap Rusty\n", 1}, {"tap \"open\n", 1},      {"slot Map\n", 1},         {"alert 0\n", 1},
        {"expect\n", 1},    {"expect colour x\n", 1}, {"screenshot a.jpg\n", 1}, {"jump 3\n", 1},
        {"dump now\n", 1},  {"\"tap\" 1 2\n", 1},
    };
    for (const auto& [source, line] : cases) {
        try {
            driver::parseScript(source);
            // Reached only when parseScript returned. It records a failure without leaving the
            // loop, so the remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << source;
        } catch (const driver::ScriptError& e) {
            EXPECT_EQ(e.line, line) << source;
        }
    }
}

namespace {

// A little world for the runner: one screen with a button that leads to a second screen.
class TestTarget : public driver::DriverTarget {
public:
    // Both screens are registered before show, which refuses a name it does not know. The builders
    // capture this, so a TestTarget must stay at one address for as long as its engine can build
    // screens.
    TestTarget()
        : engine_(
              {std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path(), 1, false}) {
        engine_.scenes.registerScreen("first", [this] {
            auto screen = std::make_shared<eng::Screen>();
            // The button gets its name from the image file, without folder and extension, which is
            // why the scripts below call it "btnstart".
            engine_.display.button(
                screen->view(),
                {.normal = "images/buttons/btnstart.png",
                 .onRelease = [this] { engine_.scenes.show("second", eng::Effect::CrossFade); }},
                400, 200);
            engine_.display.text(screen->view(), "Welcome to the island", {}, 100, 100);
            return screen;
        });
        engine_.scenes.registerScreen("second", [] { return std::make_shared<eng::Screen>(); });
        engine_.scenes.show("first", eng::Effect::None);
    }
    eng::Engine& engine() override { return engine_; }
    // Has no slot to offer for any item; the text put in why comes back as the "found" half of the
    // runner's failure message.
    std::optional<eng::Point> slotCentre(const std::string&, std::string& why) override {
        why = "no inventory bar";
        return std::nullopt;
    }
    bool screenshot(const std::filesystem::path&, std::string& why) override {
        why = "no renderer";
        return false;
    }
    // Only counts the request, so the engine and its current screen stay as they were after a
    // script's restart.
    void restart() override { ++restarts; }
    int restarts = 0;

private:
    eng::Engine engine_;
};

// The runner is new for each call but the target is the caller's, so a second play goes on from
// the state the first one left. "test.txt" is the name that failure messages start with. A
// malformed source throws ScriptError out of here instead of giving a result.
driver::RunResult play(TestTarget& target, const std::string& source) {
    driver::ScriptRunner runner(target, {"test.txt", std::filesystem::temp_directory_path(), false});
    return runner.run(driver::parseScript(source));
}

}  // namespace

TEST(DriverRunnerTest, PlaysAScriptAgainstATestScreen) {
    TestTarget target;
    // The first wait outlasts the 50 ms that a change without effect takes. The second, 400 ms,
    // outlasts the 300 ms cross fade, so the first screen and its button are gone when "expect
    // hidden" looks for them.
    auto result =
        play(target,
             "wait 100\nexpect screen first\nexpect text \"island\"\nexpect visible \"btnstart\"\n"
             "tap \"btnstart\"\nwait 400\nexpect screen second\nexpect hidden \"btnstart\"\nrestart\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(target.restarts, 1);
}

TEST(DriverRunnerTest, FirstFailedExpectationStopsWithFileLineExpectedAndFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 100\nexpect screen second\n", "test.txt:2: expected screen second, found screen first"},
        {"expect visible \"nothing\"\n",
         "test.txt:1: expected \"nothing\" visible, found nothing of that name"},
        {"wait 100\nexpect hidden \"btnstart\"\n",
         "test.txt:2: expected \"btnstart\" hidden, found it visible"},
        {"tap \"ghost\"\n", "test.txt:1: expected something named \"ghost\" to tap, found none"},
        {"slot \"Map\"\n", "test.txt:1: expected an inventory slot of \"Map\", found no inventory bar"},
        {"wait 100\nexpect text \"castle\"\n",
         "test.txt:2: expected a text containing \"castle\", found \"Welcome to the island\""},
    };
    for (const auto& [source, message] : cases) {
        // A new target for each case, so that no screen or elapsed time is carried over from the
        // case before.
        TestTarget target;
        auto result = play(target, source);
        EXPECT_FALSE(result.ok) << source;
        EXPECT_EQ(result.message, message);
    }
}

// A line of a played script is told by that script's name and its own line.
TEST(DriverRunnerTest, AFailureInAPlayedScriptNamesThatScript) {
    TestTarget target;
    auto commands = driver::parseScript("wait 100\nexpect screen second\n");
    // Parsed text leaves file empty, and the runner then uses its own script name. With file set,
    // that name replaces "room.txt" while the line number stays 2.
    commands[1].file = "openings/hall.txt";
    driver::ScriptRunner runner(target, {"room.txt", std::filesystem::temp_directory_path(), false});
    EXPECT_EQ(runner.run(commands).message,
              "openings/hall.txt:2: expected screen second, found screen first");
}

namespace {

// The exit code of one game process, with its standard output and standard error merged in the
// order written.
struct Run {
    int code;
    std::string output;
};

// Plays `script` (a file, or anything standing at a path) in the game; `dir` holds the data folder.
Run runWendrelOn(const std::filesystem::path& script, const std::filesystem::path& dir,
                 const std::string& args = "") {
    // The pieces are joined unquoted and split by the shell, so the paths must hold no spaces or
    // shell characters, while args may carry several words. Standard error is redirected after
    // standard output, which sends both to out.txt.
    std::string command = std::string(WENDREL_BINARY_DIR) + "/wendrel --headless --script " +
                          script.string() + " --data-dir " + (dir / "data").string() + " --seed 3 " + args +
                          " > " + (dir / "out.txt").string() + " 2>&1";
    // Blocks until the game has ended, so out.txt is complete when it is read.
    int status = std::system(command.c_str());
    std::ifstream in(dir / "out.txt");
    std::stringstream output;
    output << in.rdbuf();
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2.
    return {WEXITSTATUS(status), output.str()};
}

// The random number keeps folders of different calls apart. The caller has to remove the folder.
std::filesystem::path freshDir() {
    auto dir =
        std::filesystem::temp_directory_path() / ("wendrel-driver-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir;
}

int runWendrel(const std::string& script, const std::string& args = "") {
    auto dir = freshDir();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game opens it.
    std::ofstream(dir / "script.txt") << script;
    int code = runWendrelOn(dir / "script.txt", dir, args).code;
    std::filesystem::remove_all(dir);
    return code;
}

}  // namespace

// The first two scripts ask opposite things of the same button at the same moment, so one passes
// with 0 and the other fails with 1. Code 2 covers both a malformed script and a malformed
// argument, here a seed that is no number.
TEST(DriverProgramTest, ExitCodesTellPassFailAndMalformed) {
    EXPECT_EQ(runWendrel("wait 100\nexpect hidden \"splashbtntap\"\n"), 0);
    EXPECT_EQ(runWendrel("wait 100\nexpect visible \"splashbtntap\"\n"), 1);
    EXPECT_EQ(runWendrel("wait\n"), 2);
    EXPECT_EQ(runWendrel("wait 1\n", "--seed nine"), 2);
}

// What stands at the script's path is read only when it is a file of a script's size; anything
// else is a malformed script, said in one line, and nothing is played.
TEST(DriverProgramTest, AScriptThatIsNoRegularFileIsRefused) {
    auto dir = freshDir();
    std::filesystem::create_directories(dir / "folder");
    // Opening a fifo for reading normally blocks until a writer comes, and none does here, so the
    // game has to look at the kind of file before opening it or this test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::ofstream(dir / "big.txt") << "";
    // Stretches the empty file to 64 MB, well above the 4 MB limit, without writing the content
    // out.
    std::filesystem::resize_file(dir / "big.txt", 64u << 20);
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {dir / "folder", "not a regular file"},
        {dir / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "big.txt", "larger than 4 MB, too large for a script"},
    };
    for (const auto& [script, why] : cases) {
        auto run = runWendrelOn(script, dir);
        EXPECT_EQ(run.code, 2) << script;
        // The whole output is compared, so one extra line on either stream would fail the case.
        EXPECT_EQ(run.output, script.string() + ": " + why + "\n");
    }
    // The four runs share one data folder; a database in it would mean that the game had started
    // up before refusing a script.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "data.db"));
    std::filesystem::remove_all(dir);
}

// A headless alert says what it shows, then waits for the script's answer.
TEST(DriverRunnerTest, AnAlertIsPrintedAsOneLineBeforeItIsAnswered) {
    TestTarget target;
    eng::Engine& engine = target.engine();
    // Drops what was logged while the target was built, as the whole log is compared below.
    engine.log.clear();
    engine.device().alert("Reset", "Are You Sure?", {"Yes", "No"},
                          [&](int button) { engine.log.print("answered " + std::to_string(button)); });
    EXPECT_EQ(engine.log.lines(), std::vector<std::string>{"alert: Reset: Are You Sure?"});
    // Buttons count from 1, so "alert 2" picks "No" and the callback receives 2. Until then the
    // log held only the alert itself.
    auto result = play(target, "alert 2\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(engine.log.lines(), (std::vector<std::string>{"alert: Reset: Are You Sure?", "answered 2"}));

    // One that only tells something waits to be dismissed all the same.
    engine.device().alert("Progress Not Saved", "The disk is full.", {"OK"}, nullptr);
    EXPECT_TRUE(engine.fakeDevice().alertWaiting());
    // With no callback given, the answer only dismisses the alert, so the alert's own line is
    // still the last one in the log.
    EXPECT_TRUE(play(target, "alert 1\n").ok);
    EXPECT_FALSE(engine.fakeDevice().alertWaiting());
    EXPECT_EQ(engine.log.lines().back(), "alert: Progress Not Saved: The disk is full.");
}
