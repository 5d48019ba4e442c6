/*
 * Plays the short show of a clue being written down, as one Run per call whose steps follow each
 * other by timers and callbacks. Two chains leave start side by side: the end of the sprite's
 * sequence leads through a hold and a fade-out to the removal of sprite and label, while a fixed
 * timer lifts the touch guard and tells the caller. The steps hold their Run weakly and are
 * wrapped by the lifeline, so they do nothing for a replaced run or an ended HUD.
 */
#include "core/clue_capture.h"

#include "core/game.h"
#include "core/hud_lifeline.h"
#include "engine/display_factory.h"
#include "engine/easing.h"
#include "engine/tweens.h"

namespace game {

namespace {

const eng::ImageSheet kBookSheet{"images/sprite/book.png", 100, 50, 10, 0};

eng::SpriteSequence bookSequence() {
    eng::SpriteSequence sequence{"book", {}, 2000, 1};
    for (int frame = 1; frame <= 10; ++frame) sequence.frames.push_back(frame);
    return sequence;
}

}  // namespace

ClueCapture::ClueCapture(Game& game, const Lifeline& life) : game_(game), life_(life) {}

void ClueCapture::start(eng::Group& parent, std::function<void()> unblocked) {
    // The old run has to go before run_ is overwritten, since dropPrevious finds its timers and
    // objects through run_.
    dropPrevious();
    auto run = std::make_shared<Run>();
    run_ = run;
    run->unblocked = std::move(unblocked);
    std::weak_ptr<Run> weak = run;
    auto& display = game_.display();
    auto& tweens = game_.tweens();
    const eng::TweenOptions fadeIn{.time = kFadeMs, .ease = eng::Ease::InOutExpo};

    game_.audio.playDynamicSound("music/writing.mp3", kWritingVolume);

    run->sprite = display.sprite(parent, kBookSheet, {bookSequence()}, eng::kContentWidth / 2 + 40,
                                 eng::kContentHeight / 2 + 100);
    run->sprite->alpha = 0;
    tweens.to(run->sprite, {{eng::Prop::Alpha, 1}}, fadeIn);
    run->sprite->setSequence("book");
    run->sprite->play();
    // The sprite keeps this callback and the run keeps the sprite, so a strong pointer here would
    // form a cycle and keep both alive.
    run->sprite->onSequenceEnd = life_.guard([this, weak] {
        if (auto current = weak.lock()) spriteListener(current);
    });

    run->image = display.image(parent, "images/objects/capture.png", 260, 401);
    run->image->alpha = 0;
    // Both lie over the scene until they start to fade out, when the touch guard has ended.
    run->sprite->covers = true;
    run->image->covers = true;

    auto guard = game_.guard.addProtection();
    parent.insertObject(guard);
    run->guard = guard;

    tweens.to(run->image, {{eng::Prop::Alpha, 1}}, fadeIn);

    run->blockTimer = game_.timers().after(kBlockMs, life_.guard([this, weak] {
        if (auto current = weak.lock()) removeEventsProtection(current);
    }));
}

void ClueCapture::spriteListener(const std::shared_ptr<Run>& run) {
    if (run->sprite->isPlaying()) return;
    std::weak_ptr<Run> weak = run;
    // If the sequence ends at time t, the fade-out starts at t + 1000 ms and closeInstance runs at
    // about t + 2000 ms. The 3000 ms block counts from start and waits for neither.
    run->fadeTimer = game_.timers().after(kHoldAfterSequenceMs, life_.guard([this, weak] {
        if (auto current = weak.lock()) timerOverForTransition(current);
    }));
}

void ClueCapture::timerOverForTransition(const std::shared_ptr<Run>& run) {
    run->fadeTimer = 0;
    // Fading out, the book and its tag no longer stand between the finger and the scene.
    run->sprite->covers = false;
    run->image->covers = false;
    std::weak_ptr<Run> weak = run;
    auto& tweens = game_.tweens();
    tweens.to(run->sprite, {{eng::Prop::Alpha, 0}},
              {.time = kFadeMs, .ease = eng::Ease::InOutExpo, .onComplete = life_.guard([this, weak] {
                   if (auto current = weak.lock()) closeInstance(current);
               })});
    tweens.to(run->image, {{eng::Prop::Alpha, 0}}, {.time = kFadeMs, .ease = eng::Ease::InOutExpo});
}

void ClueCapture::closeInstance(const std::shared_ptr<Run>& run) {
    if (run->sprite->removed() || run->image->removed()) {
        game_.log().print(" -- object was already removed from display");
    }
    run->sprite->removeSelf();
    run->image->removeSelf();
}

void ClueCapture::removeEventsProtection(const std::shared_ptr<Run>& run) {
    run->blockTimer = 0;
    game_.guard.removeProtection();
    // The guard remembers only its newest group; should a newer one have come since, this
    // capture's group must still go, or every tap would stay blocked.
    if (auto guard = run->guard.lock()) guard->removeSelf();
    // Runs last, after this capture's guard has gone. The step's locked pointer keeps the run
    // alive even if the callback starts another capture and dropPrevious resets run_.
    if (run->unblocked) run->unblocked();
}

void ClueCapture::dropPrevious() {
    if (!run_) return;
    auto& timers = game_.timers();
    timers.cancel(run_->fadeTimer);
    game_.tweens().cancelAll(run_->sprite.get());
    game_.tweens().cancelAll(run_->image.get());
    run_->sprite->removeSelf();
    run_->image->removeSelf();
    // An active timer means the block is still on, so its group has to go here, because
    // removeEventsProtection will no longer run for it. The replaced run's unblocked is not
    // called; the new run brings its own.
    if (timers.active(run_->blockTimer)) {
        timers.cancel(run_->blockTimer);
        if (auto guard = run_->guard.lock()) guard->removeSelf();
    }
    run_.reset();
}

void ClueCapture::shutDown() {
    if (!run_) return;
    game_.timers().cancel(run_->fadeTimer);
    game_.timers().cancel(run_->blockTimer);
    run_.reset();
}

}  // namespace game
