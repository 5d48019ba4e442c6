#pragma once
#include "scenes/scene_template.h"

namespace game {

// The rock close: under the dirt lies a painting of four candles, the clue "Bathroom Rods" for
// the bathroom's rod lock; the Paint Brush rubs it clean.
class RockJungleScene final : public SceneTemplate {
public:
    explicit RockJungleScene(Game& game);

private:
    bool useItem(const std::string& used, StageObject& target) override;
};

}  // namespace game
