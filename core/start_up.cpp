/*
 * Runs the start-up as a chain of timers and callbacks: startSplash builds the group and opens the
 * store, one timer brings the second image, the next brings the tap button, and its release slides
 * the group away and changes to the menu. The callbacks capture this object, so it must outlive
 * the timers and tweens still pending.
 */
#include "core/start_up.h"

#include "core/save_failure_alert.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/settings_box.h"
#include "engine/tweens.h"

namespace game {

std::shared_ptr<eng::Group> StartUp::startSplash() {
    game_.engine.device().hideStatusBar();
    localGroup_ = game_.display().group(game_.engine.stage.root());
    localGroup_->name = "localGroup";

    splash1_ = game_.display().image(*localGroup_, "images/start/splash1.jpg");
    splash1_->x = splash1_->width() / 2;  // left edge at 0
    splash1_->y = eng::kContentHeight / 2;
    splash1_->alpha = 0;

    // The language comes first, so a data folder that cannot be written is said in it. Opening the
    // store probes the folder and seeds the tables on the first run before anything fades in.
    game_.whatLanguage();
    // Comes before openDB, which can already report a failed save or a file set aside.
    SaveFailureAlert::attach(game_);
    game_.boxes.removeStaleTemporaries();
    game_.store->openDB();
    game_.store->useDatabase();
    game_.audio.playBackground();

    game_.tweens().to(splash1_, {{eng::Prop::Alpha, 1}}, {.time = 2400, .ease = eng::Ease::InOutExpo});
    // The fade takes 2400 of these 4000, so the first image stands fully shown for 1600 before the
    // second begins.
    game_.timers().after(4000, [this] { secondSplash(); });
    return localGroup_;
}

void StartUp::secondSplash() {
    splash2_ = game_.display().image(*localGroup_, "images/start/splash2.jpg");
    splash2_->x = splash2_->width() / 2;
    splash2_->y = eng::kContentHeight / 2;
    splash2_->alpha = 0;
    game_.tweens().to(splash2_, {{eng::Prop::Alpha, 1}}, {.time = 800, .ease = eng::Ease::InExpo});
    game_.timers().after(4000, [this] { getButton(); });
}

void StartUp::getButton() {
    tapButton_ = game_.display().button(*localGroup_,
                                        {.normal = "images/buttons/splashbtntap.png",
                                         .pressed = "images/buttons/splashbtntaphover.png",
                                         .onRelease = [this] { release(); }},
                                        eng::kContentWidth / 1.38f, eng::kContentHeight - 140);
    tapButton_->setScale(0.3f);
    game_.tweens().to(tapButton_, {{eng::Prop::XScale, 1}, {eng::Prop::YScale, 1}},
                      {.time = 1400, .ease = eng::Ease::OutExpo});
}

void StartUp::release() {
    // Without its handlers the button cannot start a second slide and screen change while the
    // first one runs.
    tapButton_->removeAllListeners();
    tapButton_->setOnRelease(nullptr);
    game_.audio.playClick();
    // The callback holds its own reference, so the group lives until the slide ends.
    auto group = localGroup_;
    game_.tweens().to(group, {{eng::Prop::Y, -520}},
                      {.time = 3200, .ease = eng::Ease::InExpo, .onComplete = [this, group] {
                           group->removeSelf();
                           game_.changeScreen("main_menu", eng::Effect::FromBottom);
                       }});
}

void StartUp::onSystemEvent(const std::string& type) {
    // Closing the store gives the steps still kept a last try at reaching the file.
    if (type == "applicationExit") game_.store->dbClose();
}

}  // namespace game
