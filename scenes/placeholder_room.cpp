/*
 * Hands the caller's module name to the template and prints that name in mid-screen, from the hook
 * that runs after the rows and back button are drawn.
 */
#include "scenes/placeholder_room.h"

namespace game {

PlaceholderRoom::PlaceholderRoom(Game& game, const std::string& module)
    : SceneTemplate(game, {.module = module, .kind = SceneKind::CloseUp, .parent = "jscene1"}) {}

void PlaceholderRoom::drawOverlaysAbove() {
    eng::TextStyle style{"BIMINR", 24, 800, eng::TextAlign::Centre};
    auto text = game.display().text(view(), "\"" + spec().module + "\" is not built yet", style,
                                    eng::kContentWidth / 2, eng::kContentHeight / 2);
    text->name = "placeholderText";
}

}  // namespace game
