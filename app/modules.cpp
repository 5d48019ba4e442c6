/*
 * Registers the game's screens first, then its scenes, on one Game.
 */
#include "app/game_app.h"
#include "scenes/scene_registry.h"
#include "screens/screen_registry.h"

namespace app {

void registerModules(game::Game& game) {
    game::registerScreens(game);
    game::registerScenes(game);
}

}  // namespace app
