#pragma once
#include "scenes/scene_template.h"

namespace game {

// The jungle behind the house: three ways on (the jungle box, the hollow tree, the rays into the
// dark jungle) and pictures of the opened box and the lit tree once they are done.
class BackyardScene final : public SceneTemplate {
public:
    explicit BackyardScene(Game& game);

private:
};

}  // namespace game
