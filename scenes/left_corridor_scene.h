#pragma once
#include "scenes/scene_template.h"

namespace game {

// The left upstairs corridor with the study door, which only the L-Key opens.
class LeftCorridorScene final : public SceneTemplate {
public:
    explicit LeftCorridorScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
};

}  // namespace game
