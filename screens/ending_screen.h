#pragma once

#include "engine/scene_manager.h"
#include "screens/screen_kit.h"

namespace game {

class Game;

// After the boat: the closing text in the info panel, the reset of all saved progress, so the
// finished game leaves a fresh world behind, and then the credits.
class EndingScreen : public eng::Screen {
public:
    static constexpr int kCreditsAfterMs = 2000, kPanelResetMs = 100;

    explicit EndingScreen(Game& game);

    void callcredits();
    void resetData();

private:
    Game& game_;
    ScreenLife life_;
};

}  // namespace game
