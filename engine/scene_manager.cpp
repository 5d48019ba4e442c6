#include "engine/scene_manager.h"

#include "engine/geometry.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace eng {

Screen::Screen() : view_(std::make_shared<Group>()) {}

Screen::~Screen() {
    view_->removeSelf();
}

SceneManager::~SceneManager() {
    if (current_) {
        current_->visiting_ = false;
        current_->view_->removeSelf();
    }
}

void SceneManager::registerScreen(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::show(const std::string& name, Effect effect) {
    if (changing_) return false;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) return false;
    changing_ = true;
    std::shared_ptr<Screen> next;
    errors_.run([&] { next = factory->second(); });
    if (!next) {
        changing_ = false;
        return false;
    }
    next->moduleName_ = name;
    auto old = current_;
    current_ = next;
    currentName_ = name;
    auto view = next->viewHandle();
    stage_.screenLayer().insertObject(view);
    if (onChange) onChange(name);

    auto done = [this, old] { finish(old); };
    switch (effect) {
        case Effect::CrossFade: {
            view->alpha = 0;
            tweens_.to(view, {{Prop::Alpha, 1}}, {.time = kCrossFadeMs, .onComplete = done});
            if (old) tweens_.to(old->viewHandle(), {{Prop::Alpha, 0}}, {.time = kCrossFadeMs});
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
            float target = axis == Prop::Y ? view->y : view->x;
            Tweens::set(*view, axis, target + start);
            tweens_.to(view, {{axis, target}},
                       {.time = kSlideMs, .ease = Ease::InOutQuad, .onComplete = done});
            break;
        }
        case Effect::None:
            view->visible = false;
            timers_.after(kNoEffectMs, [view, done] {
                view->visible = true;
                done();
            });
            break;
    }
    return true;
}

void SceneManager::finish(std::shared_ptr<Screen> old) {
    changing_ = false;
    if (!old || old == current_) return;
    old->visiting_ = false;
    old->view_->removeSelf();
    errors_.run([&] { old->onLeave(); });
}

}  // namespace eng
