/*
 * Builds the diary as one display group with all its pages stacked at the centre, and leafs
 * through them by switching which one is visible. open() lays down the background and close
 * button, then getImagesForBook() adds arrows and pages and starts the fade-in. The arrow handlers
 * check the range and leave the switch to turnTo(). closeBook() fades the group out and hideBook()
 * then drops it; a null group_ means that there is no book.
 */
#include "core/adventure_diary.h"

#include "core/game.h"
#include "core/hud_lifeline.h"
#include "core/state_store.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/tweens.h"

namespace game {

namespace {
constexpr float kCentreX = eng::kContentWidth / 2;
constexpr float kCentreY = eng::kContentHeight / 2;
}  // namespace

// Game and Lifeline are kept by reference, so both must outlive the diary.
AdventureDiary::AdventureDiary(Game& game, const Lifeline& life, std::function<bool()> controlTap)
    : game_(game), life_(life), controlTap_(std::move(controlTap)) {}

void AdventureDiary::open(eng::Group& parent) {
    // Drops a book that is still open or fading out, so that two never lie on top of each other.
    hideBook();
    auto& display = game_.display();
    group_ = display.group(parent);
    group_->name = "adventureDiary";
    group_->alpha = 0;
    // The book lies over the scene until it starts to close: no tap or touch on it reaches what is
    // beneath.
    group_->covers = true;
    background_ = display.image(*group_, "images/objects/adventurebook.jpg", kCentreX, kCentreY);
    background_->addTap("controlTap", [this](const eng::TapEvent&) { return controlTap_(); });
    close_ = display.image(*group_, "images/buttons/story/close.png", kCentreX + 350, kCentreY - 210);
    close_->addTap("closeBook", [this](const eng::TapEvent&) { return closeBook(); });
    getImagesForBook();
    group_->toFront();
}

bool AdventureDiary::getImagesForBook() {
    if (!group_) return true;
    auto& display = game_.display();
    back_ = display.image(*group_, "images/buttons/story/backbook.png", 70, kCentreY);
    back_->visible = false;
    back_->addTap("backBookFunction", [this](const eng::TapEvent&) { return backBookFunction(); });
    forward_ = display.image(*group_, "images/buttons/story/forwardbook.png", 800, kCentreY);
    forward_->visible = false;
    forward_->addTap("forwardBookFunction", [this](const eng::TapEvent&) { return forwardBookFunction(); });

    pages_.clear();
    // current_ counts from 1, so the page shown is pages_[current_ - 1]. It is also 1 when there
    // are no pages, which is why the handlers compare it with pages_.size() before turning.
    current_ = 1;
    for (const DiaryEntry& entry : game_.store->selectBook()) {
        auto page = display.image(*group_, entry.objectPath, kCentreX, kCentreY);
        page->name = entry.objectName;
        page->visible = false;
        page->alpha = 0;
        pages_.push_back(page);
        if (pages_.size() >= 2) back_->visible = true;
    }
    if (!pages_.empty()) {
        // Opens at the last entry, so only the back arrow can be needed. With three entries
        // current_ is 3, back is visible and forward stays hidden; with one entry or none both
        // stay hidden.
        current_ = pages_.size();
        pages_.back()->visible = true;
        pages_.back()->alpha = 1;
    }
    arrowsToFront();
    game_.tweens().to(group_, {{eng::Prop::Alpha, 1}}, {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    return true;
}

// The pages are created after the arrows and would cover them, so the arrows are raised again.
void AdventureDiary::arrowsToFront() {
    back_->toFront();
    forward_->toFront();
}

// The old page goes at once; the new one fades in from where its alpha stands. A quick second
// turn starts new fades while the first still run.
void AdventureDiary::turnTo(std::size_t page) {
    // Both current_ and page must lie between 1 and pages_.size(); the callers see to that. The
    // old page is already invisible while its alpha runs down, which readies it to fade in when it
    // is next shown.
    auto& tweens = game_.tweens();
    auto& old = pages_[current_ - 1];
    old->visible = false;
    tweens.to(old, {{eng::Prop::Alpha, 0}}, {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    auto& next = pages_[page - 1];
    next->visible = true;
    tweens.to(next, {{eng::Prop::Alpha, 1}}, {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
    current_ = page;
}

bool AdventureDiary::backBookFunction() {
    game_.audio.playDynamicSound("music/snap.mp3", kSnapVolume);
    if (!back_) return true;
    // From page 2 of 3 this turns to page 1, shows the forward arrow and, in the check below,
    // hides the back arrow. On page 1 only the sound plays.
    if (current_ > 1 && current_ <= pages_.size()) {
        turnTo(current_ - 1);
        forward_->visible = true;
        arrowsToFront();
    }
    if (current_ == 1) back_->visible = false;
    return true;
}

bool AdventureDiary::forwardBookFunction() {
    game_.audio.playDynamicSound("music/snap.mp3", kSnapVolume);
    if (!forward_) return true;
    if (current_ < pages_.size()) {
        turnTo(current_ + 1);
        back_->visible = true;
        arrowsToFront();
    }
    // Compared after the turn, so the arrow goes as soon as the last page is reached.
    if (current_ == pages_.size()) forward_->visible = false;
    return true;
}

bool AdventureDiary::closeBook() {
    if (!group_) return true;
    // Without its taps the fading book cannot be closed a second time by touch.
    background_->removeTap("controlTap");
    close_->removeTap("closeBook");
    // A book on its way out lets the scene have the finger again.
    group_->covers = false;
    // The callback's own copy keeps the old group alive until the fade ends, so a new group cannot
    // get the same address and be mistaken for it.
    auto closing = group_;
    game_.tweens().to(
        group_, {{eng::Prop::Alpha, 0}},
        {.time = kFadeMs, .ease = eng::Ease::InOutExpo, .onComplete = life_.guard([this, closing] {
             // A diary opened again meanwhile is a new book, not this one.
             if (group_ == closing) hideBook();
         })});
    return true;
}

// Releases every handle along with the group, since the handlers test these pointers to learn
// whether there is a book. Calling it with no book does nothing.
void AdventureDiary::hideBook() {
    if (!group_) return;
    group_->removeSelf();
    group_.reset();
    background_.reset();
    close_.reset();
    back_.reset();
    forward_.reset();
    pages_.clear();
    current_ = 1;
}

}  // namespace game
