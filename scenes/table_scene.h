#pragma once
#include "scenes/scene_template.h"

namespace game {

// The hall table: an empty vase and a locked jewel box. Roses in the vase open the box, which
// holds the Red Gemstone.
class TableScene final : public SceneTemplate {
public:
    explicit TableScene(Game& game);

private:
    void drawOverlaysAbove() override;
    bool useItem(const std::string& item, StageObject& target) override;
    void afterPickUp(const std::string& name) override;
};

}  // namespace game
