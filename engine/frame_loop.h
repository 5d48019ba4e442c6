#pragma once
#include <cstdint>

#include "engine/draw_list.h"

namespace eng {

class Engine;

// Runs an engine on a real clock for a screen: advances it, shows a frame only when what would be
// drawn differs from what was last shown, never more often than the display refreshes, and tells
// the caller how long it may sleep before anything is due. The caller owns the clock, so a test
// can hand it any times it likes.
class FrameLoop {
public:
    // Where frames go: a window, or a fake that counts them.
    class Screen {
    public:
        virtual ~Screen() = default;
        // False while hidden or minimised: nothing is drawn then.
        virtual bool shown() = 0;
        virtual void present(const DrawList& frame) = 0;
    };

    static constexpr int kLongestStepMs = 250;   // after a stall the game skips ahead, it does not race
    static constexpr int kLongestWaitMs = 1000;  // even a still scene looks at its clock now and then
    static constexpr double kDefaultRefreshHz = 60;

    FrameLoop(Engine& engine, Screen& screen, double refreshHz = kDefaultRefreshHz);

    // The display's rate; 0 or less when it is not known.
    void setRefreshRate(double hz);
    // What the screen shows was lost or changed outside the tree (a resize, an expose, a new scale,
    // a lost device): the next pass draws again.
    void invalidate() { invalid_ = true; }

    // One pass at `nowUs` (microseconds on the caller's clock), after the caller handled its
    // events. Answers how many milliseconds the caller may wait for events before the next pass.
    int step(std::int64_t nowUs);
    // Lets time pass without the engine (the application is in the background).
    void skip(std::int64_t nowUs);

    long presents() const { return presents_; }

private:
    void advanceTo(std::int64_t nowUs);
    bool presentIfChanged(std::int64_t nowUs);
    std::int64_t nextWake(std::int64_t nowUs, bool pending) const;

    Engine& engine_;
    Screen& screen_;
    std::int64_t intervalUs_ = 0;
    bool started_ = false;
    std::int64_t clockUs_ = 0;  // the caller's time that the engine has been advanced to
    int plannedWaitMs_ = 0;
    bool invalid_ = true;
    bool wasShown_ = false;
    DrawList shown_;
    std::int64_t nextPresentUs_ = 0;  // the next refresh slot that may show a frame
    long presents_ = 0;
};

}  // namespace eng
