#pragma once
#include "scenes/scene_template.h"

namespace game {

// The dining room between the hall and the kitchen: a hub with the kitchen door, the almirah,
// the bonsai and the way back to the hall.
class DinningScene final : public SceneTemplate {
public:
    explicit DinningScene(Game& game);

private:
};

}  // namespace game
