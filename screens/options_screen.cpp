/*
 * Shows the saved settings as switches and leads to the credits, the language chooser and the
 * reset. A switch press saves the new value, reads the settings back and replaces its button, in
 * that order, since the new button is drawn from settings_. The reset runs from askReset through
 * showResetting to resetData, each later step behind a life_ guard because the screen may be gone
 * by then.
 */
#include "screens/options_screen.h"

#include "core/game.h"
#include "core/state_store.h"
#include "core/typed_state.h"
#include "engine/display_factory.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kSwitchX = kW / 2 + 240;
constexpr float kMusicY = kH / 2 - 155, kSoundY = kH / 2 - 75;

}  // namespace

OptionsScreen::OptionsScreen(Game& game) : game_(game) {
    namedImage(game_, view(), "images/mainmenu/options.jpg", kW / 2 - 18, kHv / 2);
    getData();
    getButtons();
}

void OptionsScreen::getData() {
    settings_ = SettingsCopy::read(game_.boxes);
}

void OptionsScreen::saveData(const std::string& which, bool on) {
    // Changes a copy and writes it; settings_ itself keeps the old value until the caller runs
    // getData. Any word other than "music" means sound.
    SettingsCopy changed = settings_;
    (which == "music" ? changed.music : changed.sound) = on;
    changed.write(game_.boxes);
}

void OptionsScreen::getButtons() {
    auto add = [this](const std::string& image, float x, float y, std::function<void()> onRelease) {
        auto button = namedButton(game_, view(), {.normal = image, .onRelease = std::move(onRelease)}, x, y);
        growIn(game_, button);
    };
    add("images/buttons/btnbackmenu.png", kW / 2 + 310, kH - 40,
        [this] { go("main_menu", eng::Effect::FromTop); });
    musicButton_ = makeSwitch("music");
    soundButton_ = makeSwitch("sound");
    add("images/buttons/reset.png", kW / 2, kH / 2 + 170, [this] { askReset(); });
    add("images/buttons/view.png", kSwitchX, kH / 2 + 5, [this] { go("credits", eng::Effect::CrossFade); });
    add("images/buttons/change.png", kSwitchX, kH / 2 + 90,
        [this] { go("languages", eng::Effect::FromRight); });
}

// The switch shows the state its setting is in: "yes.png" or "no.png". Both switches would then
// share a name, so they are named after their setting instead.
std::shared_ptr<eng::Button> OptionsScreen::makeSwitch(const std::string& which) {
    bool music = which == "music";
    bool on = music ? settings_.music : settings_.sound;
    eng::Button::Look look{.normal = on ? "images/buttons/yes.png" : "images/buttons/no.png",
                           .onRelease = [this, music] { music ? musicSwitch() : soundSwitch(); }};
    auto button = game_.display().button(view(), look, kSwitchX, music ? kMusicY : kSoundY);
    button->name = music ? "musicSwitch" : "soundSwitch";
    button->fields["value"] = switchWord(on);
    growIn(game_, button);
    return button;
}

void OptionsScreen::addAndRemoveButtons(const std::string& which) {
    // "1" is the music switch and any other value the sound switch. The reference lets the new
    // button replace the old one in its member, so the next press removes the right one.
    auto& button = which == "1" ? musicButton_ : soundButton_;
    button->removeSelf();
    button = makeSwitch(which == "1" ? "music" : "sound");
}

void OptionsScreen::musicSwitch() {
    game_.audio.playClick();
    // Saved before the two play calls, which are told nothing of the new state and so rely on the
    // stored setting.
    saveData("music", !settings_.music);
    game_.audio.playBackground();
    game_.audio.playRainfall();
    getData();
    addAndRemoveButtons("1");
}

void OptionsScreen::soundSwitch() {
    game_.audio.playClick();
    bool turningOn = !settings_.sound;
    saveData("sound", turningOn);
    // The first click was asked for while sound was still off; this one comes after the setting is
    // on, so the player hears the switch take effect.
    if (turningOn) game_.audio.playClick();
    getData();
    addAndRemoveButtons("2");
}

void OptionsScreen::go(const std::string& module, eng::Effect effect) {
    leaveWithClick(game_, *this, module, effect);
}

void OptionsScreen::askReset() {
    game_.audio.playClick();
    game_.engine.device().alert(kResetTitle, kResetQuestion, {"Yes", "No"},
                                life_.guardAnswer([this](int answer) {
                                    // Answers count from 1 in the order of the captions, so 1 is
                                    // "Yes"; any other answer leaves the progress alone.
                                    if (answer == 1) showResetting();
                                }));
}

// The overlay covers the screen, taking touches as well as taps: the buttons beneath answer touches,
// and a back press or a second reset in the moment before the reset would build the menu over the
// old progress. A see-through sheet under the picture covers the whole screen whatever the
// picture's size.
void OptionsScreen::showResetting() {
    // resetting_ is never cleared, so it doubles as a mark that a reset has begun: a second "Yes"
    // starts no second timer.
    if (resetting_) return;
    blocker_ = game_.display().rect(view(), 0, 0, kW, kH);
    blocker_->name = "resetBlocker";
    blocker_->fill = {0, 0, 0};
    blocker_->alpha = 0.01f;
    resetting_ = namedImage(game_, view(), "images/mainmenu/resetting.png", kW / 2 - 18, kHv / 2);
    for (eng::DisplayObject* sheet : {static_cast<eng::DisplayObject*>(blocker_.get()),
                                      static_cast<eng::DisplayObject*>(resetting_.get())}) {
        sheet->addTap("swallow", [this](const eng::TapEvent&) { return controlResetPanel(); });
        sheet->covers = true;
    }
    // The wait keeps the resetting picture in view for a second before the progress goes.
    game_.timers().after(kResetDelayMs, life_.guard([this] { resetData(); }));
}

bool OptionsScreen::controlResetPanel() {
    // True reports the tap as handled, which keeps it from the buttons under the sheets.
    return true;
}

void OptionsScreen::resetData() {
    // The wipe has to come before the change of screen, because the main menu reads the saved
    // progress while it is being built.
    if (game_.store) game_.store->resetAllProgress();
    game_.gamePlayed = false;
    // The sheets are removed only in this callback, so the buttons beneath stay covered while the
    // change is asked for.
    changeFrom(game_, *this, "main_menu", eng::Effect::FromTop, life_.guard([this] {
        for (auto sheet : {std::shared_ptr<eng::DisplayObject>(blocker_),
                           std::shared_ptr<eng::DisplayObject>(resetting_)}) {
            sheet->removeAllListeners();
            sheet->removeSelf();
        }
    }));
}

}  // namespace game
