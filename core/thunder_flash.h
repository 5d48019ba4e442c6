#pragma once
#include <array>
#include <memory>

namespace eng {
class Group;
class Image;
}  // namespace eng

namespace game {

class Game;

// The storm's lightning over a screen (the main menu, the house front): three bolt pictures, hidden
// until a flash shows one of them at random, flickers it and lets the thunder roll.
class ThunderFlash {
public:
    static constexpr int kStepMs = 400, kSteps = 5;

    // Draws the bolts into `parent`, hidden, named after their pictures ("thunder1" to "thunder3").
    ThunderFlash(Game& game, eng::Group& parent);

    // One flash: the chosen bolt flickers from faint to full five times, then every bolt goes dark.
    void getThunder();

private:
    Game& game_;
    std::array<std::shared_ptr<eng::Image>, 3> bolts_;
};

}  // namespace game
