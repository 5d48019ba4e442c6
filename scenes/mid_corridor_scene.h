#pragma once
#include "scenes/scene_template.h"

namespace game {

// The middle upstairs corridor: a hub between the side corridors with the store-room door and
// its slider lock; once the lock is solved the open door leads into the store room.
class MidCorridorScene final : public SceneTemplate {
public:
    explicit MidCorridorScene(Game& game);

private:
};

}  // namespace game
