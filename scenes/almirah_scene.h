#pragma once
#include "scenes/scene_template.h"

namespace game {

// The dining room's almirah with its silver-plated lock; the Silver Key opens it on the
// Flashlight. Through the window the bonsai can be seen and visited.
class AlmirahScene final : public SceneTemplate {
public:
    explicit AlmirahScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
    void afterPickUp(const std::string& name) override;
};

}  // namespace game
