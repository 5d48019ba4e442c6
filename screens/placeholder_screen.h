#pragma once
#include <string>

#include "engine/scene_manager.h"

namespace game {

class Game;

// Stands in for a screen that is not built yet: it says so, and leads back to the main menu.
class PlaceholderScreen : public eng::Screen {
public:
    PlaceholderScreen(Game& game, const std::string& name);
};

}  // namespace game
