#include "app/game_app.h"

#include "core/hud.h"
#include "core/state_store.h"
#include "engine/sdl/offscreen_canvas.h"

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    shutdown();
}

void GameApp::boot() {
    eng::EngineConfig config{options_.assetRoot, options_.dataDir, options_.seed, true};
    engine_ = std::make_unique<eng::Engine>(config);
    if (attachPlatform) platform_ = attachPlatform(*engine_);
    game_ = std::make_unique<game::Game>(*engine_);
    registerModules(*game_);
    startUp_ = std::make_unique<game::StartUp>(*game_);
    startUp_->startSplash();
}

void GameApp::applicationExit() {
    if (startUp_) startUp_->onSystemEvent("applicationExit");
}

void GameApp::shutdown() {
    applicationExit();
    startUp_.reset();
    game_.reset();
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
