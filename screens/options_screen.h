/*
 * Declares the options screen, which keeps its own copy of the settings and swaps whole buttons to
 * show a changed one.
 */
#pragma once
#include <memory>
#include <string>

#include "core/settings_copy.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/scene_manager.h"
#include "screens/screen_kit.h"

namespace game {

class Game;

// Music and sound on or off, the credits, the language chooser, and the reset of all saved progress
// behind a confirmation.
class OptionsScreen : public eng::Screen {
public:
    // Milliseconds from the resetting picture to the wipe itself.
    static constexpr int kResetDelayMs = 1000;
    inline static const std::string kResetTitle = "Reset";
    inline static const std::string kResetQuestion =
        "Are You Sure You Want To Reset ? All Saved Data Will Be Erased.";

    explicit OptionsScreen(Game& game);

    void getData();
    void saveData(const std::string& which, bool on);
    void addAndRemoveButtons(const std::string& which);
    void getButtons();
    void resetData();
    bool controlResetPanel();

private:
    std::shared_ptr<eng::Button> makeSwitch(const std::string& which);
    void musicSwitch();
    void soundSwitch();
    void askReset();
    void showResetting();
    void go(const std::string& module, eng::Effect effect);

    Game& game_;
    // The settings as last read; stale after saveData until getData runs.
    SettingsCopy settings_;
    std::shared_ptr<eng::Button> musicButton_, soundButton_;
    // Null until a reset is confirmed, and set from then on.
    std::shared_ptr<eng::Image> resetting_;
    std::shared_ptr<eng::Rect> blocker_;
    // Guards the alert's answer, the reset timer and the callback of the final change.
    ScreenLife life_;
};

}  // namespace game
