/*
 * Puts all the page pictures on the same spot and turns pages by changing which one is visible.
 * Both arrows go through turnTo, which swaps the pictures, moves current_ and refreshes the hint,
 * while the arrow handlers see to the sound and to which arrows show. current_ runs from 1 to
 * kPages, but pages_ is indexed from 0.
 */
#include "screens/help_screen.h"

#include "core/game.h"
#include "core/info_panel.h"
#include "engine/display_factory.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"
#include "screens/screen_kit.h"

namespace game {
namespace {

const std::string kPageTurn = "music/snap.mp3";
constexpr float kHintBelowBanner = 18;
// How far a hint's lines keep from the back button when the banner comes down to it.
constexpr float kClearOfBack = 10;

}  // namespace

HelpScreen::HelpScreen(Game& game) : game_(game) {
    namedImage(game_, view(), "images/help/help.jpg", kW / 2, kH / 2);
    for (int page = 1; page <= kPages; ++page) {
        auto image =
            namedImage(game_, view(), "images/help/" + std::to_string(page) + ".png", kW / 2, kH / 2);
        // Page 1 is the one shown because current_ starts at 1; the two must agree, or the first
        // turn would hide the wrong picture.
        image->visible = page == 1;
        pages_[size_t(page - 1)] = image;
    }
    // The back button has to exist before getHelpMessage runs below, since infoPanelFunction
    // measures it.
    getButton();
    panel_ = namedImage(game_, view(), "images/objects/toppanel.png", kW / 2, 0);
    panel_->alpha = 0.8f;
    eng::TextStyle style{std::string(languageRecord(game_.language).textFace), 16, kW,
                         eng::TextAlign::Centre};
    hint_ = game_.display().text(view(), "", style, kW / 2, kHintBelowBanner);
    hint_->name = "hintText";
    hint_->color = {238, 251, 255};
    // A hint of several lines brings the banner down over the back button; the button stays in
    // front, so its caption and its face show whole.
    back_->toFront();
    getHelpMessage(1);
}

void HelpScreen::getButton() {
    back_ = namedButton(
        game_, view(),
        {.normal = "images/buttons/btnsimple.png",
         .pressed = "images/buttons/btnsimplehover.png",
         .caption = "< Back",
         .onRelease = [this] { leaveWithClick(game_, *this, "main_menu", eng::Effect::FromLeft); }},
        kW / 2 + 310, kH / 6);
    backArrow_ = namedImage(game_, view(), "images/buttons/story/backbook.png", 75, kHv / 2);
    backArrow_->visible = false;
    backArrow_->addTap("turn", [this](const eng::TapEvent&) {
        backFunction();
        return true;
    });
    forwardArrow_ = namedImage(game_, view(), "images/buttons/story/forwardbook.png", 775, kHv / 2);
    forwardArrow_->addTap("turn", [this](const eng::TapEvent&) {
        forwardFunction();
        return true;
    });
}

void HelpScreen::forwardFunction() {
    if (current_ >= kPages) return;
    game_.audio.playDynamicSound(kPageTurn, 0.4);
    backArrow_->visible = true;
    turnTo(current_ + 1);
    // Tested after the turn, against the new page: from page 5 current_ becomes 6, equal to
    // kPages, and the arrow goes.
    if (current_ == kPages) forwardArrow_->visible = false;
}

void HelpScreen::backFunction() {
    if (current_ <= 1) return;
    game_.audio.playDynamicSound(kPageTurn, 0.4);
    forwardArrow_->visible = true;
    turnTo(current_ - 1);
    if (current_ == 1) backArrow_->visible = false;
}

void HelpScreen::turnTo(int page) {
    // Hides the old page while current_ still names it. No range check is made here: page must lie
    // within 1 to kPages, which both arrow handlers ensure by returning early at the ends.
    pages_[size_t(current_ - 1)]->visible = false;
    pages_[size_t(page - 1)]->visible = true;
    current_ = page;
    getHelpMessage(page);
}

void HelpScreen::getHelpMessage(int page) {
    std::string text;
    // Page 3 looks up "Help Message 3". Without getClass, or when the pack lacks the key, the hint
    // is empty and the panel is still refreshed.
    if (game_.getClass) text = game_.pack().helpMessages("Help Message " + std::to_string(page)).value_or("");
    infoPanelFunction(text);
}

void HelpScreen::infoPanelFunction(const std::string& text) {
    panel_->visible = true;
    const float scale = languageRecord(game_.language).hintScale;
    showOnBanner(*panel_, 0, *hint_, text, scale, kHintBelowBanner);
    // Lines that reach down beside the back button keep to the width left clear of it.
    const float backLeft = back_->x - back_->width() / 2, backTop = back_->y - back_->height() / 2;
    // The panel is centred on y = 0, so half its scaled height is how far down it reaches. The
    // hint is centred on kW / 2, so its width is twice the distance to the clear edge: with the
    // button's left side at kW / 2 + 250, that is 2 * (250 - 10) = 480.
    if (panel_->y + panel_->height() * panel_->yScale / 2 > backTop)
        showOnBanner(*panel_, 0, *hint_, text, scale, kHintBelowBanner,
                     2 * (backLeft - kClearOfBack - kW / 2));
    hint_->alpha = 1;
}

}  // namespace game
