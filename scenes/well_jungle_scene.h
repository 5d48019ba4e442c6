#pragma once
#include "scenes/scene_template.h"

namespace game {

// The well jungle: the well, the rock and the way on to the stone house; a rope beside the well
// once the bucket hangs in it.
class WellJungleScene final : public SceneTemplate {
public:
    explicit WellJungleScene(Game& game);

private:
};

}  // namespace game
