/*
 * Builds a tap-catching rectangle in a private holder group and hands the group to the caller,
 * keeping only weak references for the later removal.
 */
#include "core/touch_guard.h"

#include "engine/display_factory.h"
#include "engine/log.h"

namespace game {

std::shared_ptr<eng::Group> TouchGuard::addProtection() {
    auto group = display_.group(*holder_);
    group->name = "touchGuard";
    // 473 high: the bottom three units of the screen stay open.
    auto rect = display_.rect(*group, 0, 0, 900, 473);
    rect->name = "touchGuard";
    rect->fill = {0, 0, 0};
    rect->alpha = 0.01f;
    // The handler captures `this`, so the guard must outlive this tap handler.
    rect->addTap("protection", [this](const eng::TapEvent&) {
        log_.print("touch protection");
        return true;
    });
    group->toFront();
    group_ = group;
    rect_ = rect;
    return group;
}

void TouchGuard::removeProtection() {
    auto group = group_.lock();
    auto rect = rect_.lock();
    // Covers a removal before any guard was added, a repeated one, and a screen already torn down.
    if (!group || group->removed() || !rect || rect->removed()) {
        log_.print("already removed");
        return;
    }
    rect->removeTap("protection");
    group->removeSelf();
}

}  // namespace game
