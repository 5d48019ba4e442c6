#pragma once
#include "scenes/scene_template.h"

namespace game {

// The kitchen: the counter and the fridge to look into, the knife and the handle-less bucket on
// the counter seen from afar, and water dripping on every visit.
class KitchenScene final : public SceneTemplate {
public:
    explicit KitchenScene(Game& game);

private:
    void buildPuzzle() override;
};

}  // namespace game
