/*
 * Shows the credits as one group that fades in, then climbs a little each frame and starts over at
 * the top bound. The frame callback is registered under a single key once the fade is complete,
 * and it is taken off on leaving, on destruction and on the button press. The way back to the menu
 * is direct, or delayed when the ending music has to stop first.
 */
#include "screens/credits_screen.h"

#include "core/game.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"

namespace game {
namespace {

const std::string kScrollKey = "credits scroll";

}  // namespace

CreditsScreen::CreditsScreen(Game& game) : game_(game), engine_(game.engine) {
    scroll_ = game_.display().group(view());
    scroll_->name = "creditsScroll";
    scroll_->alpha = 0;
    namedImage(game_, *scroll_, "images/mainmenu/creditslogo.png", kW / 2, kH / 2);
    namedImage(game_, *scroll_, "images/mainmenu/credits.png", kW / 2 - 18, 2 * kH + 90 - kTopEdge);
    getButton();
    // The scroll starts from the tween's completion, so logo and text stand still while they fade
    // in. The guard ties the callback to this screen's life.
    game_.tweens().to(
        scroll_, {{eng::Prop::Alpha, 1}},
        {.time = kFadeInMs, .ease = eng::Ease::InExpo, .onComplete = life_.guard([this] { startScroll(); })});
    game_.message = InfoPanelMode::Normal;
}

// Only the engine is touched here: the game may already be gone when the last screen is dropped.
CreditsScreen::~CreditsScreen() {
    // The frame callback holds a bare this pointer and must not outlast the screen.
    engine_.frames.remove(kScrollKey);
}

void CreditsScreen::onLeave() {
    engine_.frames.remove(kScrollKey);
}

void CreditsScreen::getButton() {
    button_ = game_.display().button(view(),
                                     {.normal = "images/buttons/mainmenubtn.png",
                                      .pressed = "images/buttons/mainmenubtnhover.png",
                                      .onRelease = [this] { toMainMenu(); }},
                                     kW / 2 + 310, kH - 40);
    button_->name = "mainmenubtn";
    button_->alpha = 0;
}

void CreditsScreen::startScroll() {
    game_.tweens().to(button_, {{eng::Prop::Alpha, 1}}, {.time = kButtonFadeMs, .ease = eng::Ease::OutExpo});
    engine_.frames.add(kScrollKey, [this] { callUpTransition(); });
}

void CreditsScreen::callUpTransition() {
    // The step is per frame, not per second, so the speed follows the frame rate.
    scroll_->y -= kScrollPerFrame;
    if (scroll_->y >= -kRestartBound) return;
    // The frame callback stays registered, so the group is already climbing again while it fades
    // back in.
    scroll_->y = 0;
    scroll_->alpha = 0;
    game_.tweens().to(scroll_, {{eng::Prop::Alpha, 1}}, {.time = kRefadeMs, .ease = eng::Ease::InExpo});
}

// The first press leaves the credits; a further one, while they still stand, does nothing.
void CreditsScreen::toMainMenu() {
    if (leaving_) return;
    leaving_ = true;
    game_.audio.playClick();
    engine_.frames.remove(kScrollKey);
    if (!game_.myending) {
        if (game_.changeScreen("main_menu", eng::Effect::CrossFade)) view().removeSelf();
        return;
    }
    game_.myending = false;
    // The menu's sound returns only after the wait, when the ending music has had its time to
    // stop. Both callbacks are guarded, since the screen could go in the meantime.
    game_.audio.stopEndingMusic();
    game_.timers().after(kEndingMusicWaitMs, life_.guard([this] {
        game_.audio.playAll();
        changeFrom(game_, *this, "main_menu", eng::Effect::CrossFade,
                   life_.guard([this] { view().removeSelf(); }));
    }));
}

}  // namespace game
