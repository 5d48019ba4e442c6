#pragma once
#include <memory>
#include <string>

#include "core/audio_channels.h"
#include "core/rain.h"
#include "core/touch_guard.h"
#include "core/typed_state.h"
#include "engine/scene_manager.h"
#include "engine/timers.h"
#include "languages/language_registry.h"

namespace eng {
class BoxStore;
class Display;
class Engine;
class Log;
class Random;
class Timers;
class Tweens;
}  // namespace eng

namespace game {

class StateStore;
class LanguagePack;
class Hud;

// The info panel's mode: the ending shows its texts lower and keeps them up.
enum class InfoPanelMode { Normal, Ending };

// The one context of a running game: the services and what the game calls its globals, under
// their own names. Modules get it by reference; a test builds a fresh one on a temporary folder.
class Game {
public:
    explicit Game(eng::Engine& engine);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::Engine& engine;

private:
    // Held apart so that this header names the store without its file paths; `boxes` is the one
    // way to it.
    std::unique_ptr<eng::BoxStore> ownedBoxes_;

public:
    eng::BoxStore& boxes;
    std::unique_ptr<StateStore> store;  // opened by start-up
    AudioChannels audio;
    TouchGuard guard;
    std::unique_ptr<Hud> hud;  // the HUD of the game in progress, built by addChest
    Rain rain{engine};         // the one rain of the game, driven by the main menu

    // The active language: its id and its pack.
    LanguageRegistry languages;
    std::string language = "english";
    const LanguagePack* getClass = nullptr;

    // Progress globals shared by the menus and the scenes.
    bool gamePlayed = false;                 // a game has been started ("yes"), or the world is fresh ("no")
    std::string gotoScene;                   // the room that Continue and the memory map return to
    SceneStatus status = SceneStatus::None;  // the progress word saved with it
    InfoPanelMode message = InfoPanelMode::Normal;
    bool myending = false;  // the credits come after the ending
    eng::TimerId thunderTimer = 0;
    HallClock whichClock = HallClock::None;  // the hall clock being looked at
    bool cabinOpen = false;                  // the colour code lock just opened the store room's long cabin
    bool activeSlot = false;                 // an inventory item is selected
    std::string getWorkOn;                   // the selected item's English name

    // Loads the pack named in the box "settings"; an unknown id loads English (and says so once).
    void whatLanguage();
    // The feedback for an item used on the wrong object: buzz, a random error text, a vibration.
    void callErrors();
    // Stops the house front's storm, wherever it is left from.
    void cancelThunder();
    // Asks for a screen; true when the scene manager took the change.
    bool changeScreen(const std::string& module, eng::Effect effect = eng::Effect::CrossFade);

    eng::Display& display();
    eng::Timers& timers();
    eng::Tweens& tweens();
    eng::Log& log();
    eng::Random& random();
    const LanguagePack& pack() const { return *getClass; }
};

}  // namespace game
