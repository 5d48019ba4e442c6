#pragma once
#include "scenes/scene_template.h"

namespace game {

// The closed mystery box with its star-shaped impression; the Star Pendant opens it.
class MysteryBoxScene final : public SceneTemplate {
public:
    explicit MysteryBoxScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    bool useItem(const std::string& item, StageObject& target) override;
};

// The opened box with the Motor Boat Key and the boat map; the map goes into the diary.
class MysteryBoxOpenScene final : public SceneTemplate {
public:
    explicit MysteryBoxOpenScene(Game& game);

private:
    bool onLook(StageObject& target) override;
};

}  // namespace game
