/*
 * Switches between named screens, one transition at a time. show ends a running transition, builds
 * the new screen and starts the effect; finish, reached from the effect's completion or from
 * cutShort, takes the old screen away. While running_ is set, both the old and the current screen
 * are on the stage.
 */
#include "engine/scene_manager.h"

#include "engine/geometry.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace eng {

Screen::Screen() : view_(std::make_shared<Group>()) {}

Screen::~Screen() {
    // The view is shared and may outlive the screen, so it is taken out of its group here.
    view_->removeSelf();
}

SceneManager::~SceneManager() {
    // Mid-transition there are two views to take down; onLeave is not called for either.
    if (running_ && running_->old) {
        running_->old->visiting_ = false;
        running_->old->view_->removeSelf();
    }
    if (current_) {
        current_->visiting_ = false;
        current_->view_->removeSelf();
    }
}

void SceneManager::registerScreen(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::show(const std::string& name, Effect effect) {
    if (building_) return false;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) return false;
    // Nothing the visit that ends or the one being built does may start another change meanwhile.
    building_ = true;
    cutShort();
    std::shared_ptr<Screen> next;
    // A factory that throws leaves next null, so the current screen stays; a transition cut short
    // above has still ended.
    errors_.run([&] { next = factory->second(); });
    building_ = false;
    if (!next) return false;
    next->moduleName_ = name;
    // Must come before current_ is replaced; old is null for the first screen.
    running_.emplace(Running{.old = current_});
    current_ = next;
    currentName_ = name;
    auto view = next->viewHandle();
    stage_.screenLayer().insertObject(view);
    if (onChange) onChange(name);
    play(effect, view, *running_);
    return true;
}

void SceneManager::play(Effect effect, const std::shared_ptr<Group>& view, Running& running) {
    auto done = [this] { finish(); };
    switch (effect) {
        case Effect::CrossFade: {
            view->alpha = 0;
            running.tweens.push_back(
                tweens_.to(view, {{Prop::Alpha, 1}}, {.time = kCrossFadeMs, .onComplete = done}));
            if (running.old)
                running.tweens.push_back(
                    tweens_.to(running.old->viewHandle(), {{Prop::Alpha, 0}}, {.time = kCrossFadeMs}));
            // Puts the view in its end state when the effect is cut short before its tween gets
            // there.
            running.land = [view] { view->alpha = 1; };
            break;
        }
        case Effect::FromBottom:
        case Effect::FromTop:
        case Effect::FromLeft:
        case Effect::FromRight: {
            Prop axis = (effect == Effect::FromBottom || effect == Effect::FromTop) ? Prop::Y : Prop::X;
            float distance = axis == Prop::Y ? kContentHeight : kContentWidth;
            float start =
                (effect == Effect::FromBottom || effect == Effect::FromRight) ? distance : -distance;
            // The view slides to where its builder left it: with y at 0, FromBottom starts at 476
            // and FromTop at -476.
            float target = axis == Prop::Y ? view->y : view->x;
            Tweens::set(*view, axis, target + start);
            running.tweens.push_back(tweens_.to(
                view, {{axis, target}}, {.time = kSlideMs, .ease = Ease::InOutQuad, .onComplete = done}));
            running.land = [view, axis, target] { Tweens::set(*view, axis, target); };
            break;
        }
        case Effect::None:
            // The new view stays hidden until the timer fires, with the old screen still in place.
            view->visible = false;
            running.timer = timers_.after(kNoEffectMs, [view, done] {
                view->visible = true;
                done();
            });
            running.land = [view] { view->visible = true; };
            break;
    }
}

void SceneManager::cutShort() {
    if (!running_) return;
    // Cancelled before land, so no tween or timer of the old effect acts later and calls finish on
    // the next transition.
    for (TweenId id : running_->tweens) tweens_.cancel(id);
    timers_.cancel(running_->timer);
    running_->land();
    finish();
}

void SceneManager::finish() {
    if (!running_) return;
    // Old is moved out and running_ cleared before onLeave, so that callback already finds the
    // transition over.
    auto old = std::move(running_->old);
    running_.reset();
    // A factory may return the screen already current, which must then stay on the stage.
    if (!old || old == current_) return;
    old->visiting_ = false;
    old->view_->removeSelf();
    errors_.run([&] { old->onLeave(); });
}

}  // namespace eng
