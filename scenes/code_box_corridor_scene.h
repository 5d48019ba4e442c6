#pragma once
#include <array>
#include <memory>

#include "scenes/scene_template.h"
#include "scenes/slider_lock_rules.h"

namespace game {

// The slider lock beside the middle corridor's closed door. With "Clock Color" in the diary,
// blue 2, red 3, green 1 opens the door to the store room and the scene returns by itself.
class CodeBoxCorridorScene final : public SceneTemplate {
public:
    explicit CodeBoxCorridorScene(Game& game);

private:
    using Slider = SliderLockRules::Slider;

    void buildPuzzle() override;
    void sliderTapped(Slider slider);
    void placeButtons();
    void openDoor();

    SliderLockRules lock_;
    std::array<std::shared_ptr<eng::Image>, 3> buttons_;
};

}  // namespace game
