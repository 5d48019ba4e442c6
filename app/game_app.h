#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/start_up.h"
#include "driver/driver_target.h"
#include "engine/engine.h"
#include "engine/file_lock.h"

namespace app {

struct AppOptions {
    std::filesystem::path dataDir;    // the documents folder
    std::filesystem::path assetRoot;  // the folder holding images/ and music/
    std::uint64_t seed = 0;
    bool headless = false;
};

// The platform's services attached to one engine (real fonts, a mixer, a device), as one thing:
// whatever the window or the driver made for them stays alive until it is released.
class AttachedPlatform {
public:
    AttachedPlatform() = default;
    template <class Services>
    AttachedPlatform(std::shared_ptr<Services> services) : services_(std::move(services)) {}

    void release() { services_.reset(); }

private:
    std::shared_ptr<void> services_;
};

// The whole program: an engine, the game on it, and every screen module registered. It can be
// stopped and started again on the same data folder, as a player closing and reopening the app.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    // Builds everything and runs the start-up sequence. One game plays on a data folder at a time:
    // while another holds it, this one tells the player so and stops before it writes anything,
    // and answers false.
    bool boot();
    // The application-exit event, then everything is taken down.
    void shutdown();
    // Stops the program and starts it again on the same data folder.
    void restart();

    eng::Engine& engine() { return *engine_; }
    game::Game& game() { return *game_; }
    // The running program as the scripted driver plays it.
    driver::DriverTarget& driverTarget() { return driven_; }

    // The application-exit event: the database is closed (the window calls it on quit).
    void applicationExit();

    // Called with every new engine before the game is built: the window or the driver attaches
    // its platform services (fonts, sound, device), which are released before the engine goes.
    std::function<AttachedPlatform(eng::Engine&)> attachPlatform;

private:
    // The driver's hooks into this program: its engine, the inventory bar's slots, screenshots
    // and restarts.
    class Driven final : public driver::DriverTarget {
    public:
        explicit Driven(GameApp& app) : app_(app) {}
        eng::Engine& engine() override { return app_.engine(); }
        std::optional<eng::Point> slotCentre(const std::string& item, std::string& why) override;
        bool screenshot(const std::filesystem::path& file, std::string& why) override;
        void restart() override { app_.restart(); }

    private:
        GameApp& app_;
    };

    AppOptions options_;
    // Takes the data folder's lock; false (the player told) when another game holds it.
    bool lockTheFolder();

    std::unique_ptr<eng::Engine> engine_;
    AttachedPlatform platform_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<eng::FileLock> folderLock_;
    std::unique_ptr<game::StartUp> startUp_;
    Driven driven_{*this};
};

// Every screen and scene module of the game, by name.
void registerModules(game::Game& game);

}  // namespace app
