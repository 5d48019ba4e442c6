#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/start_up.h"
#include "engine/engine.h"
#include "tools/driver/script_runner.h"

namespace app {

struct AppOptions {
    std::filesystem::path dataDir;    // the documents folder
    std::filesystem::path assetRoot;  // the folder holding images/ and music/
    std::uint64_t seed = 0;
    bool headless = false;
};

// The whole program: an engine, the game on it, and every screen module registered. It can be
// stopped and started again on the same data folder, as a player closing and reopening the app.
class GameApp : public driver::DriverTarget {
public:
    explicit GameApp(AppOptions options);
    ~GameApp() override;

    // Builds everything and runs the start-up sequence.
    void boot();
    // The application-exit event: the database is closed.
    void shutdown();

    eng::Engine& engine() override { return *engine_; }
    game::Game& game() { return *game_; }
    std::optional<eng::Point> slotCentre(const std::string& item, std::string& why) override;
    bool screenshot(const std::filesystem::path& file, std::string& why) override;
    void restart() override;

    // The application-exit event: the database is closed (the window calls it on quit).
    void applicationExit();

    // Called with every new engine before the game is built: the window or the driver attaches
    // its platform services (fonts, sound, device) and returns what keeps them alive, which goes
    // before the engine does.
    std::function<std::shared_ptr<void>(eng::Engine&)> attachPlatform;

private:
    AppOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    std::shared_ptr<void> platform_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<game::StartUp> startUp_;
};

// Every screen and scene module of the game, by name.
void registerModules(game::Game& game);

}  // namespace app
