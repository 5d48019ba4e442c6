/*
 * Lays a button's images and caption over each other as children of one group and turns touch
 * phases into a pressed look and a callback. Began takes the stage's focus, Moved swaps the images
 * as the finger leaves or returns, and Ended or Cancelled restores the normal look and gives the
 * focus back. Only an Ended inside the normal image runs the callback.
 */
#include "engine/button.h"

#include "engine/stage.h"

namespace eng {

// "a/btn.png" gives "a/btnhover.png"; a path without ".png" comes back unchanged.
std::string Button::pressedPathOf(const std::string& normal) {
    auto dot = normal.rfind(".png");
    if (dot == std::string::npos) return normal;
    return normal.substr(0, dot) + "hover" + normal.substr(dot);
}

Button::Button(Stage& stage, std::shared_ptr<Image> normal, std::shared_ptr<Image> pressed,
               std::shared_ptr<Text> caption, std::function<void()> onRelease)
    : stage_(stage),
      normal_(std::move(normal)),
      pressed_(std::move(pressed)),
      caption_(std::move(caption)),
      onRelease_(std::move(onRelease)) {
    name = normal_->name;
    normal_->x = normal_->y = 0;
    insertObject(normal_);
    if (pressed_) {
        pressed_->x = pressed_->y = 0;
        pressed_->visible = false;
        insertObject(pressed_);
    }
    if (caption_) {
        caption_->x = caption_->y = 0;
        insertObject(caption_);
    }
    // The lambda holds a bare this, since a shared pointer here would make the button own itself.
    addTouch("button", [this](const TouchEvent& e) { return touch(e); });
}

bool Button::inside(float px, float py) const {
    // Works while the normal image is hidden, as visibility plays no part in its bounds.
    Transform t = normal_->worldTransform();
    if (!t.invertible()) return false;
    Point local = t.applyInverse({px, py});
    float l, tp, r, b;
    if (!normal_->localBounds(l, tp, r, b)) return false;
    return local.x >= l && local.x <= r && local.y >= tp && local.y <= b;
}

void Button::showPressed(bool down) {
    if (!pressed_) return;
    pressed_->visible = down;
    normal_->visible = !down;
}

bool Button::touch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            stage_.setFocus(std::static_pointer_cast<DisplayObject>(shared_from_this()));
            showPressed(true);
            return true;
        case TouchPhase::Moved:
            showPressed(inside(e.x, e.y));
            return true;
        case TouchPhase::Ended: {
            bool hit = inside(e.x, e.y);
            showPressed(false);
            stage_.setFocus(nullptr);
            if (hit && onRelease_ && !removed()) {
                // Runs a copy, because the callback may replace onRelease_ or drop the button; no
                // member is read afterwards.
                auto callback = onRelease_;
                callback();
            }
            return true;
        }
        case TouchPhase::Cancelled:
            showPressed(false);
            stage_.setFocus(nullptr);
            return true;
    }
    return true;
}

void Button::press() {
    Point c = normal_->contentCentre();
    stage_.touch(TouchPhase::Began, c.x, c.y);
    stage_.touch(TouchPhase::Ended, c.x, c.y);
}

}  // namespace eng
