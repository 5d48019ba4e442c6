#include "scenes/scene_registry.h"

#include "core/game.h"

namespace game {

void registerScenes(Game& game) { (void)game; }

}  // namespace game
