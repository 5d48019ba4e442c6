#pragma once

namespace game {

class Game;

// Registers every front-end screen with the scene manager.
void registerScreens(Game& game);

}  // namespace game
