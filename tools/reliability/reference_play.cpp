/*
 * Plays a script inside this process and returns the saved worlds in the order they appeared on
 * disk. Each step and each command ends with a look at the data folder, and FolderWatch appends a
 * world when it differs from the last one. The list begins with one empty world, the folder before
 * any save, which the watch needs as its first thing to compare with.
 */
#include "tools/reliability/reference_play.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/game_app.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "engine/sdl/sdl_text_metrics.h"

namespace reliability {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Notices saves cheaply: the database by its data version, the boxes by their file times and sizes.
class FolderWatch {
public:
    explicit FolderWatch(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Needs at least one world in the list. It starts from a copy of the last one, so the part
    // that did not change, database or boxes, carries over.
    void observe(std::vector<SavedWorld>& worlds) {
        if (!database_ && std::filesystem::exists(folder_ / "data.db"))
            database_ = std::make_unique<DatabaseWatch>(folder_ / "data.db");
        SavedWorld now = worlds.back();
        if (database_) {
            long long version = database_->dataVersion();
            if (version != version_) {
                version_ = version;
                now.database = database_->dump();
            }
        }
        std::string stamp = boxStamp();
        if (stamp != stamp_) {
            stamp_ = stamp;
            now.boxes = readBoxes(folder_);
        }
        // A box rewritten with the same bytes changes the stamp but not the world, so the contents
        // decide.
        if (!(now == worlds.back())) worlds.push_back(std::move(now));
    }

private:
    // Makes one text such as "a.box:1700:24;" from name, time and size. It is only compared for
    // equality; another folder order would merely cause one more read.
    std::string boxStamp() const {
        std::string stamp;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
            if (entry.path().extension() != ".box") continue;
            auto time = std::filesystem::last_write_time(entry.path(), ec).time_since_epoch().count();
            stamp += entry.path().filename().string() + ":" + std::to_string(time) + ":" +
                     std::to_string(std::filesystem::file_size(entry.path(), ec)) + ";";
        }
        return stamp;
    }

    std::filesystem::path folder_;
    std::unique_ptr<DatabaseWatch> database_;
    long long version_ = -2;
    std::string stamp_;
};

}  // namespace

std::vector<SavedWorld> recordSavedWorlds(const PlayOptions& options) {
    auto commands = driver::parseScript(readFile(options.script));
    // Saves of an earlier recording would otherwise be taken for worlds of this play.
    std::filesystem::remove_all(options.work);
    std::filesystem::path data = options.work / "data";
    std::filesystem::create_directories(data);

    app::AppOptions appOptions{data, options.assetRoot, options.seed, true};
    app::GameApp game(appOptions);
    // The same fonts as the headless game, so every layout and every tap lands where it lands there.
    game.attachPlatform = [](eng::Engine& engine) -> app::AttachedPlatform {
        engine.log.setEcho(false);
        auto metrics = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
        engine.display.setMetrics(*metrics);
        return metrics;
    };
    std::vector<SavedWorld> worlds(1);
    FolderWatch watch(data);
    // The game commits at the end of every step, so the folder is looked at after every step too.
    auto watchSteps = [&] {
        auto& errors = game.engine().errors;
        // The capture takes the old handler before the new one replaces it, so the call reaches
        // the old one and not itself. It runs first, so the watch sees what it saved.
        errors.onStepEnd = [inner = errors.onStepEnd, &watch, &worlds] {
            if (inner) inner();
            watch.observe(worlds);
        };
    };
    game.boot();
    watchSteps();
    watch.observe(worlds);
    driver::ScriptRunner runner(game.driverTarget(),
                                {options.script.filename().string(), options.work / "artifacts", false});
    auto play = [&](const driver::Command& command) {
        auto result = runner.run({command});
        if (!result.ok) throw std::runtime_error("the reference play failed: " + result.message);
        watch.observe(worlds);
    };
    for (const auto& command : commands) {
        if (command.kind == driver::Command::Screenshot) continue;
        play(command);
        // The hook is put on again for the engine the game has after a restart.
        if (command.kind == driver::Command::Restart) watchSteps();
    }
    game.shutdown();
    // Catches what the shutdown itself saves.
    watch.observe(worlds);
    return worlds;
}

}  // namespace reliability
