#include "screens/main_menu_screen.h"

#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/hud.h"
#include "core/rain.h"
#include "languages/language_pack.h"
#include "screens/outside_pages.h"
#include "screens/resume_point.h"

namespace game {
namespace {

constexpr float kButtonX = kW / 2 + 25;
// The captions sit left of the buttons; the Arabic ones, read from the right, sit right of them.
constexpr float kCaptionX = kW / 1.3f - 20;
constexpr float kArabicCaptionX = 40;
constexpr float kArabicCaptionScale = 1.4f;

}  // namespace

MainMenuScreen::MainMenuScreen(Game& game) : game_(game), engine_(game.engine) {
    game_.gamePlayed.clear();
    game_.gotoScene.clear();
    game_.status.clear();
    game_.message = InfoPanelMode::Normal;
    game_.myending = false;
    getData();
    game_.audio.stopExtraSound();

    namedImage(game_, view(), "images/mainmenu/bg.jpg", kW / 2 - 18, kHv / 2 - 20);
    const char* const bolts[] = {"images/mainmenu/thunder1.png", "images/mainmenu/thunder2.png",
                                 "images/mainmenu/thunder3.png"};
    for (size_t i = 0; i < lightning_.size(); ++i) {
        lightning_[i] = namedImage(game_, view(), bolts[i], 0, 0);
        lightning_[i]->visible = false;
    }
    flashTimer_ = game_.timers().every(kFlashEveryMs, 0, life_.guard([this] { getThunder(); }));

    game_.rain.create(view());
    game_.audio.playRainfall();
    game_.rain.resume();
    getButton();
}

// Only the engine is touched here: the game may already be gone when the last screen is dropped.
MainMenuScreen::~MainMenuScreen() {
    engine_.timers.cancel(flashTimer_);
}

void MainMenuScreen::onLeave() {
    stopStorm();
}

void MainMenuScreen::getData() {
    game_.gamePlayed = readBox(game_.boxes, "gameProcess", "played");
    game_.status = readBox(game_.boxes, "gameProcess", "status");
    game_.gotoScene =
        resumeScreen(game_, readBox(game_.boxes, "gameProcess", "scene"), game_.gamePlayed == "yes");
}

void MainMenuScreen::saveData() {
    if (game_.gamePlayed != "no") return;
    writeBox(game_.boxes, "gameProcess", {{"played", "yes"}, {"scene", "story"}, {"status", "none"}});
    game_.gamePlayed = "yes";
    game_.gotoScene = "story";
}

void MainMenuScreen::getButton() {
    if (game_.gamePlayed == "no")
        addMenuButton("images/buttons/btnstart.png", "Start", kH / 2 + 55, &MainMenuScreen::startOrContinue);
    else
        addMenuButton("images/buttons/btncontinue.png", "Continue", kH / 2 + 55,
                      &MainMenuScreen::startOrContinue);
    addMenuButton("images/buttons/btnhelp.png", "Help", kH / 2 + 115, &MainMenuScreen::help);
    addMenuButton("images/buttons/btnoptions.png", "Options", kH / 2 + 178, &MainMenuScreen::options);
    addOutsidePage("images/social/facebook.png", kW / 2 - 390, kCommunityPage);
    addOutsidePage("images/social/twitter.png", kW / 2 - 330, kNewsPage);
    addOutsidePage("images/social/youtube.png", kW / 2 - 270, kVideoPage);
}

void MainMenuScreen::addMenuButton(const std::string& image, const std::string& captionKey, float y,
                                   void (MainMenuScreen::*onRelease)()) {
    auto button =
        namedButton(game_, view(),
                    {.normal = image, .onRelease = [this, onRelease] { (this->*onRelease)(); }}, kButtonX, y);
    growIn(game_, button);
    if (game_.language == "english" || !game_.getClass) return;
    auto caption = game_.pack().getButtons(captionKey);
    if (!caption) return;
    bool arabic = game_.language == "arabic";
    eng::TextStyle style{"BIMINR", 24, kW, arabic ? eng::TextAlign::Right : eng::TextAlign::Left};
    auto text = game_.display().text(view(), *caption, style, arabic ? kArabicCaptionX : kCaptionX, y);
    text->name = captionKey + "Caption";
    text->color = {255, 255, 255};
    growIn(game_, text, arabic ? kArabicCaptionScale : 1);
}

void MainMenuScreen::addOutsidePage(const std::string& image, float x, std::string_view url) {
    auto open = [this, address = std::string(url)] {
        game_.audio.playClick();
        game_.engine.device().openUrl(address);
    };
    auto button = namedButton(game_, view(), {.normal = image, .onRelease = open}, x, kH / 2 + 195);
    growIn(game_, button);
}

void MainMenuScreen::getThunder() {
    for (auto& bolt : lightning_) bolt->visible = false;
    int pick = game_.random().between(1, 3);
    auto& bolt = lightning_[size_t(pick - 1)];
    if (pick == 1) {
        bolt->x = kW / 2 + 200;
        bolt->y = kHv / 2 - 130;
    } else {
        bolt->x = kW / 2 - 10;
        bolt->y = kHv / 2;
    }
    bolt->visible = true;
    bolt->alpha = 0.3f;
    game_.tweens().to(bolt, {{eng::Prop::Alpha, 1}},
                      {.time = kFlashStepMs, .iterations = kFlashSteps, .onComplete = life_.guard([this] {
                           finishLight();
                       })});
    game_.audio.playThunder();
}

void MainMenuScreen::finishLight() {
    for (auto& bolt : lightning_) bolt->alpha = 0;
}

void MainMenuScreen::stopStorm() {
    if (game_.rain.drives(view())) game_.rain.pause();
    engine_.timers.cancel(flashTimer_);
}

// A change asked while another runs would be refused; the menu then stays as it is, untouched.
void MainMenuScreen::startOrContinue() {
    if (engine_.scenes.changing()) return;
    if (!engine_.scenes.isRegistered(game_.gotoScene)) {
        game_.log().print("no module to resume: " + game_.gotoScene);
        return;
    }
    game_.audio.playClick();
    saveData();
    game_.audio.stopExtraSound();
    game_.audio.endingMusic();
    game_.audio.playGameMusic();
    addChest(game_);
    stopStorm();
    auto group = viewHandle();
    game_.tweens().to(group, {{eng::Prop::Alpha, 0}},
                      {.time = 2200, .ease = eng::Ease::InExpo, .onComplete = [weak = std::weak_ptr(group)] {
                           if (auto g = weak.lock()) g->removeSelf();
                       }});
    game_.changeScreen(game_.gotoScene, eng::Effect::CrossFade);
}

void MainMenuScreen::help() {
    if (engine_.scenes.changing()) return;
    game_.audio.stopExtraSound();
    stopStorm();
    game_.audio.playClick();
    game_.changeScreen("help", eng::Effect::FromRight);
}

void MainMenuScreen::options() {
    if (engine_.scenes.changing()) return;
    stopStorm();
    game_.audio.stopExtraSound();
    game_.audio.playClick();
    game_.changeScreen("options", eng::Effect::FromBottom);
}

}  // namespace game
