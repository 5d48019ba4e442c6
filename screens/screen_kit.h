#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/scene_manager.h"

namespace game {

class Game;

// The content area the front-end layouts are written for: viewable width, content height, viewable
// height and the y of the screen's top edge. The window letterboxes, so the last is always 0.
inline constexpr float kW = eng::kContentWidth;
inline constexpr float kH = eng::kContentHeight;
inline constexpr float kHv = eng::kContentHeight;
inline constexpr float kTopEdge = 0;

// An image named after its file, so scripts can find it by that name.
std::shared_ptr<eng::Image> namedImage(Game& game, eng::Group& parent, const std::string& path, float x,
                                       float y);

// An image button named after its normal image.
std::shared_ptr<eng::Button> namedButton(Game& game, eng::Group& parent, eng::Button::Look look, float x,
                                         float y);

// The menus' entrance: from scale 0.3 to `finalScale` over 1400 ms, out-exponential.
void growIn(Game& game, const std::shared_ptr<eng::DisplayObject>& object, float finalScale = 1);

// Tells delayed steps (tween completions, timers, alert answers) whether the screen that started
// them still exists; a screen's own members can then be used safely inside them.
class ScreenLife {
public:
    std::function<void()> guard(std::function<void()> step) const {
        return [alive = std::weak_ptr<int>(token_), step = std::move(step)] {
            if (!alive.expired()) step();
        };
    }
    std::function<void(int)> guardAnswer(std::function<void(int)> step) const {
        return [alive = std::weak_ptr<int>(token_), step = std::move(step)](int answer) {
            if (!alive.expired()) step(answer);
        };
    }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// True while `screen` is the one shown, its arriving effect included; false once a change away
// from it has been taken, while it may still be fading out beneath the next screen. A press that
// leaves a screen asks this first, so a second press of a double tap changes nothing.
bool isShown(Game& game, const eng::Screen& screen);

// A button that leaves `screen`: the click and the change, unless the screen has already been left.
void leaveWithClick(Game& game, const eng::Screen& screen, const std::string& module, eng::Effect effect);

// Changes from `screen` to `module` if `screen` is still the one shown; `onAccepted` runs once the
// change is taken. A change still under way is cut short for it.
void changeFrom(Game& game, const eng::Screen& screen, const std::string& module, eng::Effect effect,
                std::function<void()> onAccepted = {});

}  // namespace game
