/*
 * Covers the view with a dark sheet, prints the name it was given in quotes, and offers a way back
 * to the menu.
 */
#include "screens/placeholder_screen.h"

#include "core/game.h"

namespace game {

PlaceholderScreen::PlaceholderScreen(Game& game, const std::string& name) {
    auto background = game.display().rect(view(), 0, 0, eng::kContentWidth, eng::kContentHeight);
    background->fill = {20, 24, 32};
    background->name = "placeholder";
    eng::TextStyle style{"BIMINR", 24, 800, eng::TextAlign::Centre};
    auto text = game.display().text(view(), "\"" + name + "\" is not built yet", style, eng::kContentWidth / 2,
                                    eng::kContentHeight / 2);
    text->name = "placeholderText";
    // Standing in for the main menu itself, the button would only lead back here, so it is left
    // out.
    if (name != "main_menu") {
        // The handler holds the game by reference, so the game must outlive this button.
        game.display().button(view(), {.normal = "images/buttons/story/downarrow.png", .onRelease = [&game] {
                                           game.changeScreen("main_menu", eng::Effect::CrossFade);
                                       }},
                              738, 428);
    }
}

}  // namespace game
