#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scene_manager.h"

namespace game {

class Game;

// Six picture pages turned with the arrows, each with its hint in the panel at the top.
class HelpScreen : public eng::Screen {
public:
    static constexpr int kPages = 6;

    explicit HelpScreen(Game& game);

    void getButton();
    void forwardFunction();
    void backFunction();
    void getHelpMessage(int page);
    // Fills the screen's own hint panel (not the HUD's info panel).
    void infoPanelFunction(const std::string& text);
    int currentPage() const { return current_; }

private:
    void turnTo(int page);

    Game& game_;
    std::array<std::shared_ptr<eng::Image>, kPages> pages_;
    std::shared_ptr<eng::DisplayObject> back_;
    std::shared_ptr<eng::Image> backArrow_, forwardArrow_, panel_;
    std::shared_ptr<eng::Text> hint_;
    int current_ = 1;
};

}  // namespace game
