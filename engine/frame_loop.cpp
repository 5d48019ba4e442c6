#include "engine/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

FrameLoop::FrameLoop(Engine& engine, Screen& screen, double refreshHz) : engine_(engine), screen_(screen) {
    setRefreshRate(refreshHz);
}

void FrameLoop::setRefreshRate(double hz) {
    if (!(hz > 0)) hz = kDefaultRefreshHz;
    // Rounded up, so that the frames come no faster than the display's.
    intervalUs_ = static_cast<std::int64_t>(std::ceil(1e6 / hz));
}

int FrameLoop::step(std::int64_t nowUs) {
    advanceTo(nowUs);
    bool pending = presentIfChanged(nowUs);
    std::int64_t wake = nextWake(nowUs, pending);
    plannedWaitMs_ = static_cast<int>(std::max<std::int64_t>(0, (wake - nowUs + 999) / 1000));
    return plannedWaitMs_;
}

void FrameLoop::skip(std::int64_t nowUs) {
    clockUs_ = nowUs;
    started_ = true;
    plannedWaitMs_ = 0;
}

void FrameLoop::advanceTo(std::int64_t nowUs) {
    if (!started_) {
        started_ = true;
        clockUs_ = nowUs;
        nextPresentUs_ = nowUs;
    }
    std::int64_t elapsedMs = std::max<std::int64_t>(0, (nowUs - clockUs_) / 1000);
    clockUs_ += elapsedMs * 1000;
    // A sleep the loop chose is time the game lives through; beyond it, a stall is skipped.
    std::int64_t allowed = std::int64_t(plannedWaitMs_) + kLongestStepMs;
    engine_.advance(static_cast<int>(std::min(elapsedMs, allowed)));
}

// Answers true when a change waits for the display's next refresh.
bool FrameLoop::presentIfChanged(std::int64_t nowUs) {
    bool shown = screen_.shown();
    if (shown && !wasShown_) invalid_ = true;
    wasShown_ = shown;
    if (!shown) return false;
    DrawList frame = DrawList::of(engine_.stage.root());
    if (!invalid_ && frame == shown_) return false;
    if (nowUs < nextPresentUs_) return true;
    screen_.present(frame);
    shown_ = std::move(frame);
    invalid_ = false;
    ++presents_;
    // The slots keep their step however late a pass comes, unless it is so late that one was missed.
    bool onTime = nowUs - nextPresentUs_ < intervalUs_;
    nextPresentUs_ = onTime ? nextPresentUs_ + intervalUs_ : nowUs + intervalUs_;
    return false;
}

std::int64_t FrameLoop::nextWake(std::int64_t nowUs, bool pending) const {
    std::int64_t wake = nowUs + std::int64_t(kLongestWaitMs) * 1000;
    if (pending) wake = std::min(wake, nextPresentUs_);
    std::int64_t due = engine_.nextDue();
    if (due < 0) return wake;
    // What moves on its own is looked at once a refresh.
    std::int64_t nextSlot = nextPresentUs_ > nowUs ? nextPresentUs_ : nowUs + intervalUs_;
    std::int64_t dueUs = due <= engine_.now() ? nextSlot : clockUs_ + (due - engine_.now()) * 1000;
    return std::min(wake, dueUs);
}

}  // namespace eng
