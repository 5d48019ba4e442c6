#pragma once
#include <memory>

#include "core/game.h"

namespace eng {
class Button;
}

namespace game {

// The program's first steps: opens the store, starts the menu music, loads the language, then
// shows the two splash images and the tap button that slides the splash away to the main menu.
class StartUp {
public:
    explicit StartUp(Game& game) : game_(game) {}

    // Hides the status bar and runs the splash; returns the splash group (`localGroup`).
    std::shared_ptr<eng::Group> startSplash();
    void getButton();
    // The handler of the application-exit event.
    void onSystemEvent(const std::string& type);

    std::shared_ptr<eng::Group> localGroup() const { return localGroup_; }

private:
    void secondSplash();
    void release();

    Game& game_;
    std::shared_ptr<eng::Group> localGroup_;
    std::shared_ptr<eng::Image> splash1_, splash2_;
    std::shared_ptr<eng::Button> tapButton_;
};

}  // namespace game
