/*
 * Keeps a flat list of callbacks on a virtual clock that moves only when runUntil is called.
 * Scheduling measures from that clock, and runUntil takes the earliest due entry, sets the clock
 * to its due time, updates or erases the entry and then calls its callback, until nothing is due.
 * Callbacks may therefore schedule and cancel timers freely, and what they schedule can still fire
 * within the same run. Finished and cancelled timers leave the list, so presence in it is what
 * makes a timer active.
 */
#include "engine/timers.h"

#include <algorithm>

namespace eng {

// Inside a callback now_ is the due time of the timer being fired, not the end of the run, so
// chained timers keep exact spacing. With runUntil(200), a timer due at 100 that schedules another
// 50 ms later gets it at 150, still in that run.
TimerId Timers::every(int ms, int count, std::function<void()> callback) {
    TimerId id = next_++;
    // At least 1 ms, because an endless timer with interval 0 would stay due at the same moment
    // and runUntil would never leave its loop.
    int interval = std::max(ms, 1);
    // A negative count becomes 0 and so means endless, the same as passing 0.
    timers_.push_back({id, now_ + interval, interval, std::max(count, 0), std::move(callback)});
    return id;
}

// An unknown or already finished id matches nothing and is ignored. Ids come from a rising
// counter, so an old id does not hit a newer timer. A callback may cancel its own timer or another
// one, since runUntil holds no iterator while a callback runs.
void Timers::cancel(TimerId id) {
    std::erase_if(timers_, [&](const Entry& e) { return e.id == id; });
}

// A timer on its last firing is erased before its callback runs, so it already counts as inactive
// there, while a repeating one still counts as active.
bool Timers::active(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.id == id; });
}

// A linear scan, as the list is kept in order of creation and not of due time. The negative start
// value doubles as the answer for an empty list.
std::int64_t Timers::nextDue() const {
    std::int64_t best = -1;
    for (auto& e : timers_)
        if (best < 0 || e.due < best) best = e.due;
    return best;
}

// Fires one timer per pass and searches the whole list again afterwards, because the callback may
// have added, cancelled or rescheduled entries. A repeating timer catches up on every firing it
// missed: with interval 100 started at 0, runUntil(350) fires it at 100, 200 and 300 and leaves it
// due at 400.
void Timers::runUntil(std::int64_t now) {
    while (true) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due > now) continue;
            // Timers due at the same moment fire in the order they were created, since the lower
            // id wins.
            if (due == timers_.end() || it->due < due->due || (it->due == due->due && it->id < due->id))
                due = it;
        }
        if (due == timers_.end()) break;
        // The clock moves before the callback so that now() and new timers see the firing time.
        // The max keeps it from stepping back inside the loop.
        now_ = std::max(now_, due->due);
        // A copy is needed: the entry may be erased just below, and a callback that adds or
        // cancels timers can move or destroy the stored one while it runs.
        auto callback = due->callback;
        if (due->remaining == 1) {
            timers_.erase(due);
        } else {
            // Only counted timers go down. An endless one stays at 0, which never matches the test
            // for the last firing. A count of 3 goes 3, 2, 1 and is erased on the third firing.
            if (due->remaining > 1) --due->remaining;
            // Added to the old due time rather than to the end of the run, so a late run does not
            // shift the rhythm.
            due->due += due->interval;
        }
        // The list is already up to date here, and the due iterator must not be used from this
        // point on.
        errors_.run([&] { callback(); });
    }
    // Covers the stretch after the last firing, so that timers scheduled after the run count from
    // its end.
    now_ = now;
}

}  // namespace eng
