#pragma once
#include "scenes/scene_template.h"

namespace game {

// The hall behind the front door: the door to the dining room, both stairs, and the table,
// painting, cabin and stand clocks that open their close-ups.
class HallScene final : public SceneTemplate {
public:
    explicit HallScene(Game& game);

private:
    bool changeTheScene(StageObject& hotspot) override;
};

}  // namespace game
