#pragma once
#include "scenes/scene_template.h"

namespace game {

// The kitchen counter with the Sharp Knife, the vegetables and a bucket that lacks its handle.
class CounterScene final : public SceneTemplate {
public:
    explicit CounterScene(Game& game);

private:
    bool useItem(const std::string& item, StageObject& target) override;
    void afterPickUp(const std::string& name) override;
};

}  // namespace game
