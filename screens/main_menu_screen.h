#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/thunder_flash.h"
#include "engine/display.h"
#include "engine/scene_manager.h"
#include "engine/timers.h"
#include "screens/screen_kit.h"

namespace eng {
class Engine;
}

namespace game {

class Game;

// The title screen in the storm: Start or Continue, Help, Options and the three outside pages,
// with the rain falling and a lightning flash every twelve seconds. Each visit reads the saved
// progress into the game's globals afresh.
class MainMenuScreen : public eng::Screen {
public:
    static constexpr int kFlashEveryMs = 12000;

    explicit MainMenuScreen(Game& game);
    ~MainMenuScreen() override;
    void onLeave() override;

    void getData();
    void saveData();
    void getButton();

private:
    // The button, and beside it its caption in a translation (returned, fitted to its room).
    std::shared_ptr<eng::Text> addMenuButton(const std::string& image, const std::string& captionKey, float y,
                                             void (MainMenuScreen::*onRelease)());
    void addOutsidePage(const std::string& image, float x, std::string_view url);
    void startOrContinue();
    void help();
    void options();
    // Stops what belongs to this visit: the rain's motion and the flashes.
    void stopStorm();

    Game& game_;
    eng::Engine& engine_;
    std::optional<ThunderFlash> flash_;
    eng::TimerId flashTimer_ = 0;
    ScreenLife life_;
};

}  // namespace game
