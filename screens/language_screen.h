#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_copy.h"
#include "engine/scene_manager.h"

namespace game {

class Game;

// Every language, each written in its own script; a choice is stored and loaded at once.
class LanguageScreen : public eng::Screen {
public:
    struct Choice {
        std::string_view caption;
        std::string_view id;
    };
    // In the order the buttons are made: down the first column, then the second and the third.
    static const std::vector<Choice>& choices();

    explicit LanguageScreen(Game& game);

    void getData();
    void getButton();

private:
    void choose(const std::string& id);

    Game& game_;
    SettingsCopy settings_;
};

}  // namespace game
