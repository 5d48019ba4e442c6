#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"

namespace eng {

class Stage;

// An image button: a normal and a pressed image, an optional caption, and a release callback.
// It answers touches, not taps, so objects that only swallow taps do not block it.
class Button : public Group {
public:
    struct Look {
        std::string normal;
        std::string pressed;  // empty: "hover" before ".png" of the normal image
        std::string caption;
        std::string font;  // empty: the bold system font
        std::function<void()> onRelease;
    };

    Button(Stage& stage, std::shared_ptr<Image> normal, std::shared_ptr<Image> pressed,
           std::shared_ptr<Text> caption, std::function<void()> onRelease);
    ObjectKind kind() const override { return ObjectKind::Button; }

    bool isPressed() const { return pressed_ && pressed_->visible; }
    Image& normalImage() { return *normal_; }
    Text* caption() { return caption_.get(); }
    void setOnRelease(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }
    // Presses and releases it as a finger would (the driver and tests use this).
    void press();

    static std::string pressedPathOf(const std::string& normal);

private:
    bool touch(const TouchEvent& event);
    bool inside(float x, float y) const;
    void showPressed(bool down);

    Stage& stage_;
    std::shared_ptr<Image> normal_;
    std::shared_ptr<Image> pressed_;
    std::shared_ptr<Text> caption_;
    std::function<void()> onRelease_;
};

}  // namespace eng
