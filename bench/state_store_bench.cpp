#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/box_catalogue.h"
#include "core/state_store.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace {

// A documents folder of its own, removed afterwards.
struct Documents {
    Documents()
        : dir(std::filesystem::temp_directory_path() /
              ("wendrel-store-bench-" + std::to_string(std::random_device{}()) + "-" +
               std::to_string(counter++))),
          boxes(dir, game::boxCatalogue(), log) {
        log.setEcho(false);
        std::filesystem::create_directories(dir);
    }
    ~Documents() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    eng::Log log;
    eng::BoxStore boxes;
    static inline int counter = 0;
};

// The first start on an empty folder: tables, 148 stage rows, the puzzle rows and the diary in one
// transaction, then the flag box.
void BM_FirstRunSeeding(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto docs = std::make_unique<Documents>();
        auto store = std::make_unique<game::StateStore>(docs->dir, docs->boxes, docs->log);
        store->openDB();
        state.ResumeTiming();
        store->useDatabase();
        state.PauseTiming();
        store.reset();
        docs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunSeeding)->Unit(benchmark::kMillisecond);

// The reset of all saved progress: eight box writes, reopening the file and seeding again.
void BM_ResetAllProgress(benchmark::State& state) {
    Documents docs;
    game::StateStore store(docs.dir, docs.boxes, docs.log);
    store.openDB();
    store.useDatabase();
    for (auto _ : state) store.resetAllProgress();
}
BENCHMARK(BM_ResetAllProgress)->Unit(benchmark::kMillisecond);

// The hall holds the most rows of any stage (nine).
void BM_SelectStageOfTheHall(benchmark::State& state) {
    Documents docs;
    game::StateStore store(docs.dir, docs.boxes, docs.log);
    store.openDB();
    store.useDatabase();
    for (auto _ : state) benchmark::DoNotOptimize(store.selectStage("scene3"));
}
BENCHMARK(BM_SelectStageOfTheHall)->Unit(benchmark::kMicrosecond);

}  // namespace
