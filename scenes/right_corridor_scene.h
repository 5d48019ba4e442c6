#pragma once
#include "scenes/scene_template.h"

namespace game {

// The right upstairs corridor with the bedroom door.
class RightCorridorScene final : public SceneTemplate {
public:
    explicit RightCorridorScene(Game& game);

private:
};

}  // namespace game
