#pragma once
#include <string>

#include "scenes/scene_template.h"

namespace game {

// Stands in for a room that is not built yet: it says so and has a back button to the house front.
class PlaceholderRoom final : public SceneTemplate {
public:
    PlaceholderRoom(Game& game, const std::string& module);

private:
    void drawOverlaysAbove() override;
};

}  // namespace game
