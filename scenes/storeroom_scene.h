#pragma once
#include "scenes/scene_template.h"

namespace game {

// The store room: five boxes and the long cabin that becomes the way to the jungle. Each solved
// box shows open here, the wall box in one of its four states, and the opened long cabin leads
// into its close-up.
class StoreRoomScene final : public SceneTemplate {
public:
    explicit StoreRoomScene(Game& game);

private:
    void onUnmappedToken(const std::string& token, StageObject& hotspot) override;
    void saveData() override;
};

}  // namespace game
