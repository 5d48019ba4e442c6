#pragma once
#include "scenes/scene_template.h"

namespace game {

// The bonsai tree with the Rusty Key at its foot.
class BontreeScene final : public SceneTemplate {
public:
    explicit BontreeScene(Game& game);

private:
    void afterPickUp(const std::string& name) override;
};

}  // namespace game
