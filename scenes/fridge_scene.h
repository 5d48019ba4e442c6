#pragma once
#include "scenes/scene_template.h"

namespace game {

// The open fridge; what lies inside is the "Magic Ball" clue.
class FridgeScene final : public SceneTemplate {
public:
    explicit FridgeScene(Game& game);

private:
    bool onLook(StageObject& target) override;
};

}  // namespace game
