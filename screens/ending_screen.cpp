/*
 * Closes a finished game: it shows the last message, wipes the progress and, after a pause, hands
 * over to the credits.
 */
#include "screens/ending_screen.h"

#include "core/game.h"
#include "core/hud.h"
#include "core/state_store.h"
#include "languages/language_pack.h"

namespace game {

EndingScreen::EndingScreen(Game& game) : game_(game) {
    if (game_.hud && game_.getClass) {
        game_.hud->infoPanelFunction(game_.pack().successMessages("Continued").value_or(""));
        game_.hud->setCallVal("");
    }
    game_.message = InfoPanelMode::Normal;
    resetData();
    game_.timers().after(kCreditsAfterMs, life_.guard([this] { callcredits(); }));
}

// The reset runs on entry, so leaving the app from here on keeps it.
void EndingScreen::resetData() {
    if (game_.store) game_.store->resetAllProgress();
    game_.gamePlayed = false;
}

void EndingScreen::callcredits() {
    // The panel's timer captures the game and not this screen, and it is left unguarded, so it
    // still runs after the change to the credits has removed the screen. The HUD is checked again
    // when it fires.
    Game& game = game_;
    game_.timers().after(kPanelResetMs, [&game] {
        if (!game.hud) return;
        game.hud->closeItemTopPanel();
        game.hud->resetPanel();
    });
    if (game_.hud) game_.hud->setCallVal("");
    changeFrom(game_, *this, "credits", eng::Effect::CrossFade, life_.guard([this] { view().removeSelf(); }));
}

}  // namespace game
