#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/scene_manager.h"
#include "screens/screen_kit.h"

namespace game {

class Game;

// One thumbnail per area entered, in the order they were first entered, with a pulsing point on
// the area the player is in; closing it returns to that area.
class MemoryMapScreen : public eng::Screen {
public:
    static constexpr int kShrinkMs = 1000, kGrowMs = 500;

    // The areas that can have a thumbnail; a stored name outside this list is not drawn.
    static const std::vector<std::string_view>& areas();
    // The thumbnail that stands for a resume point.
    static std::string markedArea(const std::string& gotoScene);
    // Centre of the n-th thumbnail, n from 1: columns of four from top to bottom.
    static eng::Point thumbnailAt(int n);

    explicit MemoryMapScreen(Game& game);

    void getPoint(const eng::Point& at);
    void callInitial();
    void animatePoint();
    void backBtnFunc();
    void removeGroup();

private:
    Game& game_;
    std::shared_ptr<eng::Image> point_;
    std::shared_ptr<eng::Button> backBtnImg_;
    bool pulsing_ = false;
    ScreenLife life_;
};

}  // namespace game
