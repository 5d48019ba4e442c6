#pragma once
#include "scenes/scene_template.h"

namespace game {

// The dark jungle: a statue guard blocks the way until the Owl Statue stands on the empty base,
// and a small picture of the stone man shows from afar how far its gem eyes have come.
class DarkJungleScene final : public SceneTemplate {
public:
    explicit DarkJungleScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    bool useItem(const std::string& item, StageObject& target) override;
};

}  // namespace game
