#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "tools/driver/script.h"
#include "tools/driver/script_runner.h"

namespace {

std::filesystem::path defaultDataDir() {
    char* pref = SDL_GetPrefPath("wendrel", "wendrel");
    std::filesystem::path dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

std::filesystem::path defaultAssetRoot() {
    char* base = SDL_GetBasePath();
    std::filesystem::path dir = base ? base : ".";
    SDL_free(base);
    return dir;
}

int playScript(const app::CommandLine& line, app::AppOptions options) {
    std::ifstream in(line.script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the script\n", line.script.string().c_str());
        return 2;
    }
    std::stringstream source;
    source << in.rdbuf();
    std::vector<driver::Command> commands;
    try {
        commands = driver::parseScript(source.str());
    } catch (const driver::ScriptError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", line.script.string().c_str(), e.line, e.what());
        return 2;
    }
    options.headless = true;
    app::GameApp game(options);
    if (line.trace) {
        game.onEngine = [](eng::Engine& engine) {
            engine.scenes.onChange = [](const std::string& name) { std::printf("[trace] screen %s\n", name.c_str()); };
        };
    }
    game.boot();
    driver::ScriptRunner runner(game, {line.script.filename().string(), line.artifacts, line.trace});
    auto result = runner.run(commands);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("%s: every expectation held\n", line.script.filename().string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = app::parseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "wendrel: %s\n%s", error.c_str(), app::kUsage);
        return 2;
    }
    app::AppOptions options;
    options.dataDir = line->dataDir.empty() ? defaultDataDir() : line->dataDir;
    options.assetRoot = line->assetRoot.empty() ? defaultAssetRoot() : line->assetRoot;
    options.seed = line->seed.value_or(std::random_device{}());
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (line->headless) return playScript(*line, options);
    std::fprintf(stderr, "wendrel: the window is not built yet; run with --headless --script FILE\n");
    return 1;
}
