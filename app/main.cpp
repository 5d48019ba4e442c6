/*
 * Runs the game either in a window or from a script without one. main() settles the folders and
 * the seed, then hands the options to playScript() or playWindow(), which set attachPlatform
 * before boot() because boot() calls it on the new engine. The exit code is 2 for a bad command
 * line or script, 3 for a data folder in use, and 1 for a failed script or a missing font.
 */
#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "app/game_app.h"
#include "driver/script_file.h"
#include "driver/script_runner.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/sdl_device.h"
#include "engine/sdl/sdl_mixer_output.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "engine/sdl/window_loop.h"

namespace {

// The exit code of a game started on a data folder that another game is playing on.
constexpr int kFolderInUse = 3;

// Where SDL cannot name a folder, the current one stands in.
std::filesystem::path orHere(std::filesystem::path folder) {
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Real fonts in every run, so a headless layout is the one a window shows.
app::AttachedPlatform attachFonts(eng::Engine& engine) {
    // The engine is given a reference, while ownership goes back to GameApp as the
    // AttachedPlatform. GameApp releases it only after putting the engine back on its own metrics.
    auto metrics = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
    engine.display.setMetrics(*metrics);
    return metrics;
}

// Fonts, sound and the device of a real window.
struct WindowPlatform {
    // Members are destroyed in reverse order: the device, the mixer, then the fonts.
    app::AttachedPlatform fonts;
    std::unique_ptr<eng::sdl::SdlMixerOutput> mixer;
    std::unique_ptr<eng::sdl::SdlDevice> device;
};

app::AttachedPlatform attachWindowPlatform(eng::Engine& engine) {
    auto platform = std::make_shared<WindowPlatform>();
    platform->fonts = attachFonts(engine);
    platform->mixer = std::make_unique<eng::sdl::SdlMixerOutput>(engine.assets, engine.log);
    engine.setAudioOutput(*platform->mixer);
    platform->device = std::make_unique<eng::sdl::SdlDevice>(engine.log);
    engine.setDevice(*platform->device);
    return platform;
}

int playScript(const app::CommandLine& line, app::AppOptions options) {
    std::vector<driver::Command> commands;
    try {
        // Loaded before the game is built, so a script with a mistake ends the run before boot()
        // takes the folder's lock.
        commands = driver::loadScript(line.script);
    } catch (const driver::ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.where(line.script.string()).c_str());
        return 2;
    }
    options.headless = true;
    app::GameApp game(options);
    bool trace = line.trace;
    // Runs again for the new engine after a scripted restart, so tracing carries on. Being set
    // before the game is built, the hook is in place for the first screen too.
    game.attachPlatform = [trace](eng::Engine& engine) {
        if (trace)
            engine.scenes.onChange = [](const std::string& name) {
                std::printf("[trace] screen %s\n", name.c_str());
            };
        return attachFonts(engine);
    };
    if (!game.boot()) return kFolderInUse;
    driver::ScriptRunner runner(game.driverTarget(),
                                {line.script.filename().string(), line.artifacts, line.trace});
    auto result = runner.run(commands);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("%s: every expectation held\n", line.script.filename().string().c_str());
    return 0;
}

int playWindow(const app::AppOptions& options) {
    app::GameApp game(options);
    game.attachPlatform = attachWindowPlatform;
    if (!game.boot()) return kFolderInUse;
    // The exit event is sent while the game is still whole; its destructor takes down the rest on
    // return.
    return eng::sdl::runWindow(game.engine(), {.onExit = [&game] { game.applicationExit(); }});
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
    options.dataDir =
        line->dataDir.empty() ? orHere(eng::sdl::documentsFolder("wendrel", "wendrel")) : line->dataDir;
    options.assetRoot = line->assetRoot.empty() ? orHere(eng::sdl::programFolder()) : line->assetRoot;
    // An explicit "--seed 0" counts as given, because the optional is tested and not the number.
    options.seed = line->seed.value_or(std::random_device{}());
    std::error_code ec;
    // With an error_code a failure does not throw; the run goes on to boot(), which deals with a
    // folder it cannot lock.
    std::filesystem::create_directories(options.dataDir, ec);
    // A font face that is not installed stops the game before anything is shown, with one line.
    try {
        if (line->headless) return playScript(*line, options);
        return playWindow(options);
    } catch (const eng::sdl::MissingFontFace& missing) {
        // Unwinding has already destroyed any GameApp by this point.
        std::fprintf(stderr, "wendrel: %s\n", missing.what());
        return 1;
    }
}
