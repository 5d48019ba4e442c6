#pragma once
#include <SDL2/SDL.h>

#include "engine/geometry.h"

namespace eng {
class Stage;
}

namespace eng::sdl {

// Turns SDL's mouse and finger events into the stage's touches, and a release close to its
// press into a tap as well. One finger (or the left button) at a time; SDL's mouse events made
// up from touches are ignored, so a finger never counts twice.
//
// Under the window's logical size SDL hands over mouse positions in content units and finger
// positions normalised to the content area; a press in the letterbox bars is dropped.
class InputMapper {
public:
    explicit InputMapper(Stage& stage) : stage_(stage) {}

    // Answers true when the event was a pointer event and has been used or dropped.
    bool handle(const SDL_Event& event);
    // Ends a press that will get no release (the window lost the focus).
    void cancel();
    bool pressed() const { return source_ != Source::None; }

    static constexpr float kTapDistance = 10;

private:
    enum class Source { None, Mouse, Finger };
    void press(Source source, Point p);
    void move(Point p);
    void release(Point p);

    Stage& stage_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    Point start_;
};

}  // namespace eng::sdl
