#pragma once
#include "scenes/scene_template.h"

namespace game {

// The stone cave behind the stone house: its far door is locked by the symbol puzzle, behind it a
// dark passage and the bucket handle; the electric box on the wall lights the passage once the
// Fuse is in, and the lit passage leads into the cave tunnel.
class StoneCaveScene final : public SceneTemplate {
public:
    explicit StoneCaveScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void drawOverRows() override;
    bool useItem(const std::string& item, StageObject& target) override;
};

// The open electric box with its empty fuse holder.
class ElectricBoxScene final : public SceneTemplate {
public:
    explicit ElectricBoxScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
};

}  // namespace game
