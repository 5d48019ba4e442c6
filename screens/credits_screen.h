#pragma once
#include <memory>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/scene_manager.h"
#include "screens/screen_kit.h"

namespace eng {
class Engine;
}

namespace game {

class Game;

// The logo and the long credits image, fading in and scrolling upwards without end, and a button
// back to the main menu (after the ending, once the ending music has faded).
class CreditsScreen : public eng::Screen {
public:
    static constexpr float kScrollPerFrame = 1.5f;
    static constexpr float kRestartBound = 4 * kH - 308 + kTopEdge;
    static constexpr int kFadeInMs = 2000, kButtonFadeMs = 2000, kRefadeMs = 3000, kEndingMusicWaitMs = 2000;

    explicit CreditsScreen(Game& game);
    ~CreditsScreen() override;
    void onLeave() override;

    void getButton();
    void callUpTransition();

private:
    void startScroll();
    void toMainMenu();

    Game& game_;
    eng::Engine& engine_;
    std::shared_ptr<eng::Group> scroll_;
    std::shared_ptr<eng::Button> button_;
    bool leaving_ = false;
    ScreenLife life_;
};

}  // namespace game
