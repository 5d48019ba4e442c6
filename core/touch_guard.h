#pragma once
#include <memory>

#include "engine/display.h"

namespace eng {
class Display;
class Log;
}  // namespace eng

namespace game {

// A near-transparent rectangle over the screen that swallows taps (not touches, so buttons stay
// live). Only the newest guard is remembered.
class TouchGuard {
public:
    TouchGuard(eng::Display& display, eng::Log& log) : display_(display), log_(log) {}

    // The caller inserts the returned group into its own group, on top of what it holds.
    std::shared_ptr<eng::Group> addProtection();
    void removeProtection();

private:
    eng::Display& display_;
    eng::Log& log_;
    std::weak_ptr<eng::Group> group_;
    std::weak_ptr<eng::Rect> rect_;
    std::shared_ptr<eng::Group> holder_ = std::make_shared<eng::Group>();
};

}  // namespace game
