/*
 * Times two costs of the bare engine, without the game: advancing the clock under many live tweens
 * and timers, and finding the listener for a tap among many objects. Each case builds its load
 * before the timed loop, so only advance() or tap() is measured.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/engine.h"

namespace {

eng::EngineConfig quietConfig() {
    auto dir = std::filesystem::temp_directory_path();
    return {dir, dir, 1, false};
}

// One 16 ms step of the clock with 1,000 live tweens and 1,000 pending timers.
void BM_StepThousandTweensAndTimers(benchmark::State& state) {
    eng::Engine engine(quietConfig());
    std::vector<std::shared_ptr<eng::Rect>> objects;
    for (int i = 0; i < 1000; ++i) {
        auto r = engine.display.rect(engine.stage.root(), 0, 0, 10, 10);
        objects.push_back(r);
        // 1 << 30 ms is about 12 days of virtual time, some 67 million steps of 16 ms, so the
        // tweens and timers stay pending while the loop runs.
        engine.tweens.to(r, {{eng::Prop::X, 800}, {eng::Prop::Alpha, 0}},
                         {.time = 1 << 30, .ease = eng::Ease::InOutExpo});
        engine.timers.after(1 << 30, [] {});
    }
    for (auto _ : state) engine.advance(16);
    state.counters["tweens"] = double(engine.tweens.running());
}
BENCHMARK(BM_StepThousandTweensAndTimers)->Unit(benchmark::kMillisecond);

// A tap at the bottom of a tree of 500 objects that all listen, found topmost first.
void BM_HitTestThroughFiveHundredObjects(benchmark::State& state) {
    eng::Engine engine(quietConfig());
    int taken = 0;
    auto& root = engine.stage.root();
    auto bottom = engine.display.rect(root, 0, 0, 856, 476);
    bottom->addTap("t", [&](const eng::TapEvent&) { return ++taken > 0; });
    for (int g = 0; g < 50; ++g) {
        auto group = engine.display.group(root);
        for (int i = 0; i < 9; ++i) {
            // The small squares reach at most x = 720 + 80 = 800 and y = 360 + 80 = 440, so the
            // tap at (850, 470) lies only within the bottom rectangle.
            auto r = engine.display.rect(*group, float(i * 90), float(g % 5 * 90), 80, 80);
            r->addTap("t", [](const eng::TapEvent&) { return false; });
        }
    }
    for (auto _ : state) engine.stage.tap(850, 470);
    benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_HitTestThroughFiveHundredObjects)->Unit(benchmark::kMillisecond);

}  // namespace
