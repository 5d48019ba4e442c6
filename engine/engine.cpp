/*
 * Moves timers, tweens, sprites, frame handlers and audio along one virtual clock. A long advance
 * is cut at each timer and logical frame on the way, so they run in time order.
 */
#include "engine/engine.h"

#include <algorithm>

namespace eng {

Engine::Engine(const EngineConfig& cfg)
    : config(cfg), random(cfg.seed), assets(cfg.assetRoot, log), display(stage, assets, approximateMetrics) {
    log.setEcho(cfg.echoLog);
    nextFrameAt_ = 1000 / FrameEvents::kFramesPerSecond;
    frameIndex_ = 1;
}

// Members go in reverse order: the screens first, since their groups hold listeners that refer to
// the services above them.
Engine::~Engine() = default;

std::int64_t Engine::nextDue() const {
    if (display.spritesPlaying() || audio.ramping()) return now();
    std::int64_t best = -1;
    auto consider = [&best](std::int64_t due) {
        if (due >= 0 && (best < 0 || due < best)) best = due;
    };
    consider(timers.nextDue());
    consider(tweens.nextDue());
    // Logical frames without handlers are no reason to wake.
    if (!frames.empty()) consider(nextFrameAt_);
    return best;
}

void Engine::advance(int ms) {
    std::int64_t target = now() + std::max(ms, 0);
    while (true) {
        std::int64_t current = now();
        std::int64_t next = std::min(target, nextFrameAt_);
        std::int64_t due = timers.nextDue();
        // An overdue timer gives a step of 0, not a negative one.
        if (due >= 0 && due < next) next = std::max(due, current);
        int step = static_cast<int>(next - current);
        timers.runUntil(next);
        tweens.step(next);
        display.advanceSprites(step, errors);
        if (next >= nextFrameAt_) {
            frames.runFrame();
            ++frameIndex_;
            // Computed from the index, not by adding 33, so rounding does not build up: 33, 66,
            // 100.
            nextFrameAt_ = frameIndex_ * 1000 / FrameEvents::kFramesPerSecond;
        }
        audio.advance(next);
        if (next >= target) break;
    }
}

}  // namespace eng
