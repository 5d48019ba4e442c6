/*
 * Follows one pointer from press to release and passes it to the stage. `source_` holds the device
 * of the press under way: `press` claims it, `release` and `cancel` free it, and `handle` drops
 * events from other pointers in between.
 */
#include "engine/sdl/input_mapper.h"

#include <cmath>

#include "engine/sdl/letterbox.h"
#include "engine/stage.h"

namespace eng::sdl {

namespace {

Point fingerPoint(const SDL_TouchFingerEvent& e) {
    return {e.x * kContentWidth, e.y * kContentHeight};
}

}  // namespace

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (source_ == Source::None) press(Source::Mouse, {float(e.button.x), float(e.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && source_ == Source::Mouse)
                move({float(e.motion.x), float(e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                source_ == Source::Mouse)
                release({float(e.button.x), float(e.button.y)});
            return true;
        case SDL_FINGERDOWN:
            if (source_ == Source::None) {
                finger_ = e.tfinger.fingerId;
                press(Source::Finger, fingerPoint(e.tfinger));
            }
            return true;
        case SDL_FINGERMOTION:
            if (source_ == Source::Finger && e.tfinger.fingerId == finger_) move(fingerPoint(e.tfinger));
            return true;
        case SDL_FINGERUP:
            if (source_ == Source::Finger && e.tfinger.fingerId == finger_) release(fingerPoint(e.tfinger));
            return true;
        default:
            return false;
    }
}

void InputMapper::press(Source source, Point p) {
    // `source_` stays None for a dropped press, so its motion and release are ignored as well.
    if (!Letterbox::inContent(p)) return;
    source_ = source;
    start_ = p;
    stage_.touch(TouchPhase::Began, p.x, p.y);
}

void InputMapper::move(Point p) {
    stage_.touch(TouchPhase::Moved, p.x, p.y);
}

void InputMapper::release(Point p) {
    // Freed before the stage is called, so `pressed()` is already false in anything the touch or
    // tap sets off.
    source_ = Source::None;
    stage_.touch(TouchPhase::Ended, p.x, p.y);
    // Pressed at (100, 100) and released at (106, 108), the distance is exactly 10 and still a
    // tap; the tap follows the Ended touch.
    if (std::hypot(p.x - start_.x, p.y - start_.y) <= kTapDistance) stage_.tap(p.x, p.y);
}

void InputMapper::cancel() {
    if (source_ == Source::None) return;
    source_ = Source::None;
    // There is no release position to report, so the press's own is used.
    stage_.touch(TouchPhase::Cancelled, start_.x, start_.y);
}

}  // namespace eng::sdl
