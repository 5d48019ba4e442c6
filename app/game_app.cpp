#include "app/game_app.h"

#include "core/hud.h"
#include "core/state_store.h"
#include "engine/sdl/offscreen_canvas.h"
#include "languages/language_pack.h"

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    shutdown();
}

namespace {

// In the documents folder, beside the database and the settings boxes.
constexpr const char* kLockFile = "game.lock";

}  // namespace

bool GameApp::boot() {
    eng::EngineConfig config{options_.assetRoot, options_.dataDir, options_.seed, true};
    engine_ = std::make_unique<eng::Engine>(config);
    if (attachPlatform) platform_ = attachPlatform(*engine_);
    game_ = std::make_unique<game::Game>(*engine_);
    if (!lockTheFolder()) {
        game_.reset();
        return false;
    }
    registerModules(*game_);
    startUp_ = std::make_unique<game::StartUp>(*game_);
    startUp_->startSplash();
    return true;
}

bool GameApp::lockTheFolder() {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    folderLock_ = std::make_unique<eng::FileLock>(options_.dataDir / kLockFile);
    switch (folderLock_->state()) {
        case eng::FileLock::State::Held:
            return true;
        case eng::FileLock::State::Unlocked:
            // A folder that can be neither read nor written: the store tells what cannot be saved.
            engine_->log.print("the data folder is not locked (" + folderLock_->why() + ")");
            return true;
        case eng::FileLock::State::Taken:
            break;
    }
    folderLock_.reset();
    engine_->log.print("another game is playing on " + options_.dataDir.string() +
                       "; this one stops without writing anything");
    // Only the settings are read, for the language the player chose.
    game_->whatLanguage();
    auto text = [&](const std::string& key) { return game_->getClass->folderInUse(key).value_or(key); };
    engine_->device().alert(text("Title"), text("Message"), {"OK"}, nullptr);
    return false;
}

void GameApp::applicationExit() {
    if (startUp_) startUp_->onSystemEvent("applicationExit");
}

void GameApp::shutdown() {
    applicationExit();
    startUp_.reset();
    game_.reset();
    // Let go only once everything is written.
    folderLock_.reset();
    // The platform's services go first; the engine falls back on its own quiet ones meanwhile.
    if (engine_) {
        engine_->setAudioOutput(engine_->silentOutput);
        engine_->display.setMetrics(engine_->approximateMetrics);
        engine_->setDevice(engine_->fakeDevice());
    }
    platform_.release();
    engine_.reset();
}

void GameApp::restart() {
    shutdown();
    boot();
}

std::optional<eng::Point> GameApp::Driven::slotCentre(const std::string& item, std::string& why) {
    game::Game* game = app_.game_.get();
    if (!game || !game->hud || !game->hud->live()) {
        why = "no inventory bar";
        return std::nullopt;
    }
    auto centre = game->hud->slotCentre(item);
    if (!centre) why = "no slot of that item on show";
    return centre;
}

bool GameApp::Driven::screenshot(const std::filesystem::path& file, std::string& why) {
    return eng::sdl::screenshot(app_.engine(), file, why);
}

}  // namespace app
