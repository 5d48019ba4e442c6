#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/driver_target.h"
#include "driver/script.h"
#include "engine/engine.h"

namespace driver {

struct RunOptions {
    std::string scriptName;           // for messages: FILE:LINE (a played script names its own)
    std::filesystem::path artifacts;  // where screenshots go (relative names only)
    bool trace = false;
    // Called before each command is played, with the game in the state the command meets.
    std::function<void(const Command&)> beforeEach;
};

struct RunResult {
    bool ok = true;
    std::string message;
};

class ScriptRunner {
public:
    ScriptRunner(DriverTarget& target, RunOptions options) : target_(target), options_(std::move(options)) {}
    RunResult run(const std::vector<Command>& commands);

    // One line per shown object: depth, kind, name, position, size, alpha, visible.
    static std::string dump(eng::Engine& engine);
    // True when the player can see the object: it and its ancestors are visible and not faded out.
    static bool seen(const eng::DisplayObject& object);

private:
    std::optional<std::string> step(const Command& c);
    void wait(int ms);
    void traceTexts();
    std::string fail(const Command& c, const std::string& expected, const std::string& found) const;

    DriverTarget& target_;
    RunOptions options_;
    std::set<std::string> shownTexts_;
};

}  // namespace driver
