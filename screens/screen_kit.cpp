/*
 * Helpers the screens share for building named images and buttons, animating them in, and leaving
 * a screen. Both ways of leaving first ask whether the calling screen is still current, and return
 * without sound or change if not.
 */
#include "screens/screen_kit.h"

#include "core/game.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"

namespace game {

std::shared_ptr<eng::Image> namedImage(Game& game, eng::Group& parent, const std::string& path, float x,
                                       float y) {
    auto image = game.display().image(parent, path, x, y);
    image->name = eng::stemOf(path);
    return image;
}

std::shared_ptr<eng::Button> namedButton(Game& game, eng::Group& parent, eng::Button::Look look, float x,
                                         float y) {
    // Only the normal image counts: "images/buttons/story/btncontinue.png" gives "btncontinue".
    std::string name = eng::stemOf(look.normal);
    auto button = game.display().button(parent, look, x, y);
    button->name = name;
    return button;
}

void growIn(Game& game, const std::shared_ptr<eng::DisplayObject>& object, float finalScale) {
    object->setScale(0.3f);
    game.tweens().to(object, {{eng::Prop::XScale, finalScale}, {eng::Prop::YScale, finalScale}},
                     {.time = 1400, .ease = eng::Ease::OutExpo});
}

bool isShown(Game& game, const eng::Screen& screen) {
    // Compared by address, so another instance of the same module does not count as shown.
    return game.engine.scenes.current().get() == &screen;
}

void leaveWithClick(Game& game, const eng::Screen& screen, const std::string& module, eng::Effect effect) {
    if (!isShown(game, screen)) return;
    game.audio.playClick();
    game.changeScreen(module, effect);
}

void changeFrom(Game& game, const eng::Screen& screen, const std::string& module, eng::Effect effect,
                std::function<void()> onAccepted) {
    if (!isShown(game, screen)) return;
    // A refused change leaves `onAccepted` uncalled; the second test is needed because calling an
    // empty std::function throws.
    if (game.changeScreen(module, effect) && onAccepted) onAccepted();
}

}  // namespace game
