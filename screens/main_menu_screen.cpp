/*
 * Clears the game's progress globals, reads them again from the "gameProcess" box and builds the
 * menu from them: gamePlayed decides between Start and Continue, and gotoScene is where that
 * button leads. Start or Continue, Help and Options each stop the storm before asking for the next
 * screen, and onLeave stops it for any other way out. The rain and the audio belong to the game,
 * the flash and its timer to this screen.
 */
#include "screens/main_menu_screen.h"

#include "core/box_catalogue.h"
#include "core/game.h"
#include "core/hud.h"
#include "core/rain.h"
#include "core/text_fit.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"
#include "screens/outside_pages.h"
#include "screens/resume_point.h"

namespace game {
namespace {

constexpr float kButtonX = kW / 2 + 25;
// Where a caption is anchored on its side of the buttons.
constexpr float kLeftCaptionX = kW / 1.3f - 20;
constexpr float kRightCaptionX = 40;
constexpr float kCaptionGap = 14;  // kept clear between a caption and its button
constexpr float kSmallestCaption = 14;

// Steps a caption's type down until it ends short of its button; its outer edge stays put.
void fitBeside(eng::Text& caption, const eng::DisplayObject& button, bool right, float scale) {
    // A caption's x is the middle of its box, so the outer edge lies half the scaled box width
    // away. On the left side, a box 800 wide at scale 1 around x = 630 starts at 230; with the
    // button's left edge at 390 the room is 390 - 14 - 230 = 146.
    const float outerEdge = right ? caption.x + caption.style().boxWidth * scale / 2
                                  : caption.x - caption.style().boxWidth * scale / 2;
    const float room = right ? outerEdge - (button.x + button.width() / 2 + kCaptionGap)
                             : (button.x - button.width() / 2 - kCaptionGap) - outerEdge;
    shrinkToWidth(caption, room, scale, kSmallestCaption);
}

// The captions stand in one column: each takes the type of the one that had to be set smallest.
void oneSizeForAll(const std::vector<std::shared_ptr<eng::Text>>& captions) {
    // Zero means no caption seen yet. Sizes of 24, 18 and 20 all end at 18; since type only ever
    // goes down here, a caption already fitted beside its button still fits. An empty list passes
    // through both loops untouched.
    float smallest = 0;
    for (const auto& caption : captions)
        if (smallest == 0 || caption->style().fontSize < smallest) smallest = caption->style().fontSize;
    for (const auto& caption : captions) {
        if (caption->style().fontSize == smallest) continue;
        eng::TextStyle style = caption->style();
        style.fontSize = smallest;
        caption->setStyle(style);
    }
}

}  // namespace

MainMenuScreen::MainMenuScreen(Game& game) : game_(game), engine_(game.engine) {
    // getData sets gamePlayed, gotoScene and status again a few lines down, but message and
    // myending are not among the values it reads, so this is where they are put back for the new
    // visit.
    game_.gamePlayed = false;
    game_.gotoScene.clear();
    game_.status = SceneStatus::None;
    game_.message = InfoPanelMode::Normal;
    game_.myending = false;
    getData();
    game_.audio.stopExtraSound();

    namedImage(game_, view(), "images/mainmenu/bg.jpg", kW / 2 - 18, kHv / 2 - 20);
    flash_.emplace(game_, view());
    // The callback uses flash_, a member, so it must not run once the screen is gone; the guard
    // and the cancel in the destructor both see to that.
    flashTimer_ = game_.timers().every(kFlashEveryMs, 0, life_.guard([this] { flash_->getThunder(); }));

    game_.rain.create(view());
    game_.audio.playRainfall();
    game_.rain.resume();
    getButton();
}

// Only the engine is touched here: the game may already be gone when the last screen is dropped.
MainMenuScreen::~MainMenuScreen() {
    // flashTimer_ keeps its value after a cancel, so the same id may be cancelled here after
    // stopStorm has already done it.
    engine_.timers.cancel(flashTimer_);
}

void MainMenuScreen::onLeave() {
    stopStorm();
}

void MainMenuScreen::getData() {
    // Read first, because resumeScreen below takes gamePlayed into account when it settles the
    // scene.
    game_.gamePlayed = playedFromWord(readBox(game_.boxes, "gameProcess", "played"));
    game_.status = sceneStatusFromWord(readBox(game_.boxes, "gameProcess", "status"));
    game_.gotoScene = resumeScreen(game_, readBox(game_.boxes, "gameProcess", "scene"), game_.gamePlayed);
}

void MainMenuScreen::saveData() {
    // Only a new game is written. For a game under way this return protects the saved scene, which
    // would otherwise go back to "story" on every Continue.
    if (game_.gamePlayed) return;
    writeBox(game_.boxes, "gameProcess",
             {{"played", std::string(playedWord(true))},
              {"scene", "story"},
              {"status", std::string(wordOf(SceneStatus::NoneLowercase))}});
    // The globals follow the box, so the change of screen in startOrContinue goes to "story"
    // without reading the box again.
    game_.gamePlayed = true;
    game_.gotoScene = "story";
}

void MainMenuScreen::getButton() {
    std::vector<std::shared_ptr<eng::Text>> captions;
    auto add = [&](const char* image, const char* key, float y, void (MainMenuScreen::*onRelease)()) {
        // Buttons without a caption return null and are left out, so oneSizeForAll sees only real
        // texts.
        if (auto caption = addMenuButton(image, key, y, onRelease)) captions.push_back(caption);
    };
    if (!game_.gamePlayed)
        add("images/buttons/btnstart.png", "Start", kH / 2 + 55, &MainMenuScreen::startOrContinue);
    else
        add("images/buttons/btncontinue.png", "Continue", kH / 2 + 55, &MainMenuScreen::startOrContinue);
    add("images/buttons/btnhelp.png", "Help", kH / 2 + 115, &MainMenuScreen::help);
    add("images/buttons/btnoptions.png", "Options", kH / 2 + 178, &MainMenuScreen::options);
    oneSizeForAll(captions);
    addOutsidePage("images/social/facebook.png", kW / 2 - 390, kCommunityPage);
    addOutsidePage("images/social/twitter.png", kW / 2 - 330, kNewsPage);
    addOutsidePage("images/social/youtube.png", kW / 2 - 270, kVideoPage);
}

std::shared_ptr<eng::Text> MainMenuScreen::addMenuButton(const std::string& image,
                                                         const std::string& captionKey, float y,
                                                         void (MainMenuScreen::*onRelease)()) {
    auto button =
        namedButton(game_, view(),
                    {.normal = image, .onRelease = [this, onRelease] { (this->*onRelease)(); }}, kButtonX, y);
    growIn(game_, button);
    // The reference language has no captions: its button images stand alone.
    if (!game_.getClass) return nullptr;
    // A key the pack lacks leaves the button with its picture alone, just as in the reference
    // language.
    auto caption = game_.pack().getButtons(captionKey);
    if (!caption) return nullptr;
    const LanguageRecord& record = languageRecord(game_.language);
    const bool right = record.menuCaptions == CaptionSide::RightOfButton;
    eng::TextStyle style{std::string(record.textFace), 24, kW,
                         right ? eng::TextAlign::Right : eng::TextAlign::Left};
    auto text = game_.display().text(view(), *caption, style, right ? kRightCaptionX : kLeftCaptionX, y);
    text->name = captionKey + "Caption";
    text->color = {255, 255, 255};
    // The fit is reckoned at the same captionScale that growIn is given on the next line; a
    // different figure in either would make the measured room wrong.
    fitBeside(*text, *button, right, record.captionScale);
    growIn(game_, text, record.captionScale);
    return text;
}

void MainMenuScreen::addOutsidePage(const std::string& image, float x, std::string_view url) {
    // The address is copied into the handler, which runs long after this call. Opening a page is
    // no exit from the menu: the storm goes on and no screen changes.
    auto open = [this, address = std::string(url)] {
        game_.audio.playClick();
        game_.engine.device().openUrl(address);
    };
    auto button = namedButton(game_, view(), {.normal = image, .onRelease = open}, x, kH / 2 + 195);
    growIn(game_, button);
}

void MainMenuScreen::stopStorm() {
    // The rain is shared by the whole game, so it is paused only while it still drives this view.
    // Without the test, a late onLeave could halt rain that another screen has taken over.
    if (game_.rain.drives(view())) game_.rain.pause();
    engine_.timers.cancel(flashTimer_);
}

// Start, Help and Options answer from the moment the menu shows, while it is still fading or sliding
// in; once one of them has taken the player away, a press on the menu on its way out does nothing.
void MainMenuScreen::startOrContinue() {
    if (!isShown(game_, *this)) return;
    // Checked before anything is touched: with no such screen registered, the menu keeps its
    // storm, its music and its saved progress as they were.
    if (!engine_.scenes.isRegistered(game_.gotoScene)) {
        game_.log().print("no module to resume: " + game_.gotoScene);
        return;
    }
    game_.audio.playClick();
    // Has to come before changeScreen, since for a new game it sets gotoScene to "story".
    saveData();
    game_.audio.stopExtraSound();
    game_.audio.endingMusic();
    game_.audio.playGameMusic();
    addChest(game_);
    stopStorm();
    // The fade holds the group only weakly in its completion, so the callback does not keep the
    // group alive, and finds nothing to remove if it has gone within the 2200 ms.
    auto group = viewHandle();
    game_.tweens().to(group, {{eng::Prop::Alpha, 0}},
                      {.time = 2200, .ease = eng::Ease::InExpo, .onComplete = [weak = std::weak_ptr(group)] {
                           if (auto g = weak.lock()) g->removeSelf();
                       }});
    game_.changeScreen(game_.gotoScene, eng::Effect::CrossFade);
}

void MainMenuScreen::help() {
    // Nothing is saved on this way out, so a new player who comes back from Help is still offered
    // Start.
    if (!isShown(game_, *this)) return;
    game_.audio.stopExtraSound();
    stopStorm();
    game_.audio.playClick();
    game_.changeScreen("help", eng::Effect::FromRight);
}

void MainMenuScreen::options() {
    if (!isShown(game_, *this)) return;
    stopStorm();
    game_.audio.stopExtraSound();
    game_.audio.playClick();
    game_.changeScreen("options", eng::Effect::FromBottom);
}

}  // namespace game
