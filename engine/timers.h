#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/errors.h"

namespace eng {

using TimerId = std::uint64_t;

// Timers on virtual time: one-shot, a number of times, or endless; every one can be cancelled.
class Timers {
public:
    explicit Timers(ErrorDispatcher& errors) : errors_(errors) {}

    TimerId after(int ms, std::function<void()> callback) { return every(ms, 1, std::move(callback)); }
    // count 0 repeats until cancelled.
    TimerId every(int ms, int count, std::function<void()> callback);
    void cancel(TimerId id);
    bool active(TimerId id) const;
    size_t pending() const { return timers_.size(); }

    // Fires, in order of due time, every timer due by `now`.
    void runUntil(std::int64_t now);
    std::int64_t now() const { return now_; }
    // The earliest due time of a pending timer, or -1.
    std::int64_t nextDue() const;

private:
    struct Entry {
        TimerId id;
        std::int64_t due;
        int interval;
        int remaining;  // 0: endless
        std::function<void()> callback;
    };
    ErrorDispatcher& errors_;
    std::vector<Entry> timers_;
    std::int64_t now_ = 0;
    TimerId next_ = 1;
};

}  // namespace eng
