#pragma once
#include <string>
#include <vector>

namespace game {

class Game;

// Registers every scene of the game world with the scene manager.
void registerScenes(Game& game);

}  // namespace game
