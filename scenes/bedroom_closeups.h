#pragma once
#include <memory>

#include "scenes/scene_template.h"

namespace game {

// The mirror table with its flower-shaped hollow: the Flower Base opens the drawer beneath it,
// and the close-up then takes the player back to the bedroom by itself.
class BedMirrorScene final : public SceneTemplate {
public:
    explicit BedMirrorScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
    void drawerOpens();
};

// The drawer: locked until the mirror is solved, then open with the Golden Cube inside.
class BedDrawerScene final : public SceneTemplate {
public:
    explicit BedDrawerScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    void afterPickUp(const std::string& name) override;
};

// A painting to look at.
class BedPaintingScene final : public SceneTemplate {
public:
    explicit BedPaintingScene(Game& game);
};

}  // namespace game
