#pragma once
#include "scenes/scene_template.h"

namespace game {

// The hall painting seen close; there is only something to look at.
class PaintingScene final : public SceneTemplate {
public:
    explicit PaintingScene(Game& game);
};

}  // namespace game
