#include "screens/story_screen.h"

#include "core/game.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"
#include "languages/language_pack.h"
#include "languages/language_record.h"

namespace game {
namespace {

constexpr float kStoryLeft = 90, kStoryRight = 750;
const eng::Color kInk{0, 43, 33};

}  // namespace

eng::TextStyle StoryScreen::storyStyle(const std::string& language) {
    const LanguageRecord& record = languageRecord(language);
    return {std::string(record.storyFace), record.storySize, kStoryRight - kStoryLeft,
            record.rightToLeft() ? eng::TextAlign::Right : eng::TextAlign::Left};
}

// The sizes above suit the English story; a longer text steps down until the whole story fits
// the written page above the continue button, so the button covers none of its last line.
void StoryScreen::fitOnPage(eng::Text& story, float bottom) {
    const float pageHeight = 2 * (bottom - story.y);
    constexpr float kSmallest = 18;
    eng::TextStyle style = story.style();
    while (story.height() > pageHeight && style.fontSize > kSmallest) {
        style.fontSize -= 1;
        story.setStyle(style);
    }
}

StoryScreen::StoryScreen(Game& game) : game_(game) {
    background_ = namedImage(game_, view(), "images/story/story.jpg", kW / 2 - 18, kHv / 2);
    getButton();
}

void StoryScreen::getButton() {
    continueButton_ = namedButton(game_, view(),
                                  {.normal = "images/buttons/story/btncontinue.png",
                                   .pressed = "images/buttons/story/btncontinuehover.png",
                                   .onRelease = [this] { pressed(); }},
                                  kW / 2 + 310, kH / 2 + 190);
    growIn(game_, continueButton_);
}

// The button answers from the moment the story shows, its arriving fade included; the press that
// enters the game takes its listeners away, so a further press does nothing.
void StoryScreen::pressed() {
    game_.audio.playClick();
    ++presses_;
    if (presses_ == 1)
        playwritten();
    else
        enterGame();
}

void StoryScreen::playwritten() {
    written_ = namedImage(game_, view(), "images/story/storywritten.jpg", kW / 2, kHv / 2);
    written_->setScale(3);
    std::string text = game_.getClass ? game_.pack().getStory() : std::string();
    story_ = game_.display().text(view(), text, storyStyle(game_.language), (kStoryLeft + kStoryRight) / 2,
                                  kHv / 2);
    story_->name = "storyText";
    fitOnPage(*story_, continueButton_->y - continueButton_->height() / 2);
    story_->color = kInk;
    story_->alpha = 0;
    continueButton_->toFront();
    game_.tweens().to(
        written_, {{eng::Prop::XScale, 1}, {eng::Prop::YScale, 1}},
        {.time = kUnrollMs, .ease = eng::Ease::InOutExpo, .onComplete = life_.guard([this] { callText(); })});
}

void StoryScreen::callText() {
    background_->removeSelf();
    game_.tweens().to(story_, {{eng::Prop::Alpha, 1}}, {.time = kTextFadeMs, .ease = eng::Ease::InOutExpo});
}

void StoryScreen::enterGame() {
    if (!game_.engine.scenes.isRegistered("jscene1")) {
        game_.log().print("no module to enter: jscene1");
        return;
    }
    continueButton_->removeAllListeners();
    auto group = viewHandle();
    game_.tweens().to(
        group, {{eng::Prop::Alpha, 0}},
        {.time = kLeaveFadeMs, .ease = eng::Ease::InOutExpo, .onComplete = [weak = std::weak_ptr(group)] {
             if (auto g = weak.lock()) g->removeSelf();
         }});
    game_.changeScreen("jscene1", eng::Effect::CrossFade);
}

}  // namespace game
