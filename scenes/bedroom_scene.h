#pragma once
#include "scenes/scene_template.h"

namespace game {

// The bedroom: the bathroom door, the mirror table, the drawers and a painting. Once the mirror's
// drawer is open it stands open here too.
class BedroomScene final : public SceneTemplate {
public:
    explicit BedroomScene(Game& game);

private:
};

}  // namespace game
