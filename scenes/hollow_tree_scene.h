#pragma once
#include "scenes/scene_template.h"

namespace game {

// Inside the hollow tree: pitch dark until the Flashlight shows the symbols carved in the trunk,
// which go into the diary as "Esoteric Symbols".
class HollowTreeScene final : public SceneTemplate {
public:
    explicit HollowTreeScene(Game& game);

private:
    bool useItem(const std::string& used, StageObject& target) override;
};

}  // namespace game
