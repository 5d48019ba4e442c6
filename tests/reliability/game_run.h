#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "driver/script.h"
#include "driver/script_runner.h"

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The whole program on folders of its own, played by driver scripts, with every log line kept
// across restarts. The documents folder and the asset root can be anything a test makes them.
class GameRun : public ::testing::Test {
protected:
    GameRun()
        : dir_(std::filesystem::temp_directory_path() /
               ("wendrel-reliability-" + std::to_string(std::random_device{}()) + "-" +
                std::to_string(counter_++))) {
        std::filesystem::create_directories(dir_);
        dataDir = dir_ / "data";
        assetRoot = WENDREL_BINARY_DIR;
    }
    ~GameRun() override {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts the program; `platform` may attach real fonts (or anything) to each new engine.
    app::GameApp& boot(std::function<app::AttachedPlatform(eng::Engine&)> platform = {}) {
        app_ = std::make_unique<app::GameApp>(app::AppOptions{dataDir, assetRoot, 7, true});
        app_->attachPlatform = [this, platform](eng::Engine& engine) -> app::AttachedPlatform {
            engine.log.setEcho(false);
            engine.log.setListener([this](const std::string& line) { lines_.push_back(line); });
            return platform ? platform(engine) : app::AttachedPlatform{};
        };
        app_->boot();
        return *app_;
    }

    driver::RunResult play(const std::string& script) {
        driver::ScriptRunner runner(app_->driverTarget(), {"test", dir_ / "artifacts", false});
        return runner.run(driver::parseScript(script));
    }

    const std::vector<std::string>& lines() const { return lines_; }
    size_t linesWith(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string allLines() const {
        std::string out;
        for (const auto& line : lines_) out += "\n  " + line;
        return out;
    }

    // A new game from the splash to the house front, where the board and the door wait.
    static constexpr const char* kNewGame =
        "wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect screen main_menu\ntap \"btnstart\"\nwait 2500\n"
        "expect screen story\nwait 1500\ntap \"btncontinue\"\nwait 2500\ntap \"btncontinue\"\nwait 2500\n"
        "expect screen jscene1\nexpect visible \"Number\"\nexpect visible \"Door Close\"\n";
    // Then the board's clue and the door code, into the hall.
    static constexpr const char* kIntoTheHall =
        "tap \"Number\"\nwait 3200\ntap \"Door Close\"\nwait 600\nexpect screen jscene2\ntap \"codebox\"\n"
        "wait 1100\ntap \"btn8\"\nwait 100\ntap \"btn10\"\nwait 100\ntap \"btn5\"\nwait 2300\ntap "
        "\"scenebg2\"\n"
        "wait 600\nexpect screen hallscene\n";

    std::filesystem::path dir_;
    std::filesystem::path dataDir;
    std::filesystem::path assetRoot;
    std::unique_ptr<app::GameApp> app_;
    std::vector<std::string> lines_;
    static inline int counter_ = 0;
};
