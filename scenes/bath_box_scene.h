#pragma once
#include <array>
#include <memory>

#include "scenes/rod_lock_rules.h"
#include "scenes/scene_template.h"

namespace game {

// The box on the bathroom wall: four rods that the well rock's clue sets; the opened panel holds
// the Silver Key.
class BathBoxScene final : public SceneTemplate {
public:
    explicit BathBoxScene(Game& game);

private:
    void buildPuzzle() override;
    void afterPickUp(const std::string& name) override;

    void showOpened();
    bool changeRods(int rod);
    void placeRods();
    void stopRods();

    RodLockRules rods_;
    std::array<std::shared_ptr<eng::Image>, RodLockRules::kRods> rodImages_, capImages_;
};

}  // namespace game
