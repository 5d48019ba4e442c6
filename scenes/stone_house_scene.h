#pragma once
#include "scenes/scene_template.h"

namespace game {

// The stone house: its door stays shut until the word puzzle behind the stone maze is solved,
// which takes the maze and the closed door away and leaves the open door to the stone cave.
class StoneHouseScene final : public SceneTemplate {
public:
    explicit StoneHouseScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void drawOverRows() override;
};

}  // namespace game
