/*
 * Ties the engine's services to one game's state and sets the order in which they come up and go
 * down. The constructor builds the boxes first, because the store and the audio are given them,
 * and hooks the store into the engine's callback steps; the destructor unhooks before it lets
 * anything go. The rest are short helpers for language, error feedback and screen changes.
 */
#include "core/game.h"

#include "core/box_catalogue.h"
#include "core/hud.h"
#include "core/state_store.h"
#include "engine/engine.h"
#include "engine/settings_box.h"

namespace game {

Game::Game(eng::Engine& e)
    : engine(e),
      ownedBoxes_(std::make_unique<eng::BoxStore>(e.config.documentsDir, boxCatalogue(), e.log)),
      boxes(*ownedBoxes_),
      store(std::make_unique<StateStore>(e.config.documentsDir, boxes, e.log)),
      audio(e.audio, boxes),
      guard(e.display, e.log) {
    getClass = &languages.pack(language);
    // What one callback saves reaches the file together, so a crash never keeps half of a step.
    engine.errors.onStepBegin = [this] {
        if (store) store->beginStep();
    };
    engine.errors.onStepEnd = [this] {
        if (store) store->endStep();
    };
}

Game::~Game() {
    engine.errors.onStepBegin = nullptr;
    engine.errors.onStepEnd = nullptr;
    // The HUD goes while every member still exists; left to member destruction, it would outlive
    // those declared after it, such as languages and getWorkOn.
    hud.reset();
    if (store) store->dbClose();
}

void Game::cancelThunder() {
    if (!thunderTimer) return;
    timers().cancel(thunderTimer);
    thunderTimer = 0;
}

void Game::whatLanguage() {
    std::string stored = boxes.read("settings", "language").value_or("english");
    if (!isKnownLanguage(stored)) {
        log().print("unknown language \"" + stored + "\" in the settings; using english");
        stored = "english";
    }
    language = stored;
    // Changed together with language, since pack() goes through this pointer and not through the
    // id.
    getClass = &languages.pack(language);
}

void Game::callErrors() {
    audio.playDynamicSound("music/buzz.mp3", 0.3);
    if (hud) hud->infoPanelFunction(getClass->getObjectsErrorMessage(random()));
    engine.device().vibrate();
}

bool Game::changeScreen(const std::string& module, eng::Effect effect) {
    return engine.scenes.show(module, effect);
}

eng::Display& Game::display() {
    return engine.display;
}
eng::Timers& Game::timers() {
    return engine.timers;
}
eng::Tweens& Game::tweens() {
    return engine.tweens;
}
eng::Log& Game::log() {
    return engine.log;
}
eng::Random& Game::random() {
    return engine.random;
}

}  // namespace game
