#include "app/game_app.h"

#include "core/hud.h"
#include "core/state_store.h"

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() { shutdown(); }

void GameApp::boot() {
    eng::EngineConfig config{options_.assetRoot, options_.dataDir, options_.seed, true};
    engine_ = std::make_unique<eng::Engine>(config);
    if (onEngine) onEngine(*engine_);
    game_ = std::make_unique<game::Game>(*engine_);
    registerModules(*game_);
    startUp_ = std::make_unique<game::StartUp>(*game_);
    startUp_->startSplash();
}

void GameApp::shutdown() {
    if (startUp_) startUp_->onSystemEvent("applicationExit");
    startUp_.reset();
    game_.reset();
    engine_.reset();
}

void GameApp::restart() {
    shutdown();
    boot();
}

std::optional<eng::Point> GameApp::slotCentre(const std::string& item, std::string& why) {
    if (!game_ || !game_->hud || !game_->hud->live()) {
        why = "no inventory bar";
        return std::nullopt;
    }
    auto centre = game_->hud->slotCentre(item);
    if (!centre) why = "no slot of that item on show";
    return centre;
}

bool GameApp::screenshot(const std::filesystem::path& file, std::string& why) {
    (void)file;
    why = "no renderer in this build";
    return false;
}

}  // namespace app
