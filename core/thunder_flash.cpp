/*
 * Loads the bolt pictures once, hidden, and reuses them for each flash. A flash hides all the
 * bolts, places and shows one, starts an alpha tween on it and plays the thunder; the tween's end
 * darkens them through alpha alone.
 */
#include "core/thunder_flash.h"

#include <string>

#include "core/game.h"
#include "engine/display_factory.h"
#include "engine/random.h"
#include "engine/tweens.h"

namespace game {

ThunderFlash::ThunderFlash(Game& game, eng::Group& parent) : game_(game) {
    for (size_t i = 0; i < bolts_.size(); ++i) {
        const std::string name = "thunder" + std::to_string(i + 1);
        bolts_[i] = game_.display().image(parent, "images/mainmenu/" + name + ".png", 0, 0);
        bolts_[i]->name = name;
        bolts_[i]->visible = false;
    }
}

void ThunderFlash::getThunder() {
    for (auto& bolt : bolts_) bolt->visible = false;
    int pick = game_.random().between(1, 3);
    auto& bolt = bolts_[size_t(pick - 1)];
    // The first bolt strikes high on the right; the other two fill the sky.
    if (pick == 1) {
        bolt->x = eng::kContentWidth / 2 + 200;
        bolt->y = eng::kContentHeight / 2 - 130;
    } else {
        bolt->x = eng::kContentWidth / 2 - 10;
        bolt->y = eng::kContentHeight / 2;
    }
    bolt->visible = true;
    // The last flash may have left this bolt at alpha 0, so showing it is not enough: the alpha
    // must be set again.
    bolt->alpha = 0.3f;
    // Weak pointers let the callback outlive the bolts without keeping them alive; one already
    // gone is skipped.
    std::array<std::weak_ptr<eng::Image>, 3> dark;
    for (size_t i = 0; i < bolts_.size(); ++i) dark[i] = bolts_[i];
    game_.tweens().to(bolt, {{eng::Prop::Alpha, 1}},
                      {.time = kStepMs, .iterations = kSteps, .onComplete = [dark] {
                           for (auto& weak : dark)
                               if (auto b = weak.lock()) b->alpha = 0;
                       }});
    game_.audio.playThunder();
}

}  // namespace game
