#pragma once
#include "scenes/scene_template.h"

namespace game {

// The tunnel behind the lit passage: its far end leads to the boat side; a star pendant hangs out
// of reach on a statue until the Ladder stands against it.
class CaveTunnelScene final : public SceneTemplate {
public:
    explicit CaveTunnelScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
};

// The top of the statue, reached by the ladder, with the Star Pendant.
class CaveStatueScene final : public SceneTemplate {
public:
    explicit CaveStatueScene(Game& game);

private:
    void afterPickUp(const std::string& name) override;
};

}  // namespace game
