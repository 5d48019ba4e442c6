#pragma once
#include "scenes/scene_template.h"

namespace game {

// The bathroom: the door back to the bedroom, the box on the wall with the rod lock, and the
// towel whose stickers are the colour code. The opened box shows here, with the key until taken.
class BathroomScene final : public SceneTemplate {
public:
    explicit BathroomScene(Game& game);

private:
};

// The towel close-up: looking at its numbers copies them into the diary, once.
class TowelScene final : public SceneTemplate {
public:
    explicit TowelScene(Game& game);

private:
    bool onLook(StageObject& target) override;
};

}  // namespace game
