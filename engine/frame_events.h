#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.h"

namespace eng {

// Per-frame handlers (the rain, the credits scroll). They run at a fixed 30 logical frames a second
// whatever the display's rate, so a scroll covers the same ground on every machine.
class FrameEvents {
public:
    static constexpr int kFramesPerSecond = 30;
    explicit FrameEvents(ErrorDispatcher& errors) : errors_(errors) {}

    void add(const std::string& key, std::function<void()> handler);
    void remove(const std::string& key);
    bool has(const std::string& key) const;
    bool empty() const { return handlers_.empty(); }
    void runFrame();
    long framesRun() const { return frames_; }

private:
    ErrorDispatcher& errors_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    long frames_ = 0;
};

}  // namespace eng
