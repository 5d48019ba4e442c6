// The performance budget of the whole game: start to the first splash frame, building every scene
// from its rows, a frame of the busiest scene on the software renderer, the complete playthrough on
// virtual time and its peak memory. Each case carries its budget as a counter; nothing here fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/game.h"
#include "core/hud.h"
#include "core/state_store.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "tools/reliability/child_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kBuild = WENDREL_BINARY_DIR;
const fs::path kPlaythrough = fs::path(WENDREL_SOURCE_DIR) / "tests/scripts/playthrough.txt";

// Every scene of the game world, as the scene registry names them.
const char* const kWorldScenes[] = {"jscene1",
                                    "jscene2",
                                    "mysteryboxscene",
                                    "mysteryboxopenscene",
                                    "backyardscene",
                                    "hollowtreescene",
                                    "puzzleboxscene",
                                    "darkjunglescene",
                                    "stonemanscene",
                                    "welljunglescene",
                                    "stonewellscene",
                                    "rockjunglescene",
                                    "stonehousescene",
                                    "studyscene",
                                    "studytablescene",
                                    "bedroomscene",
                                    "bedmirrorscene",
                                    "beddrawerscene",
                                    "bedpaintingscene",
                                    "storeroomscene",
                                    "doubleboxscene",
                                    "rightboxscene",
                                    "cabinstorescene",
                                    "midboxscene",
                                    "wallboxscene",
                                    "bathroomscene",
                                    "towelscene",
                                    "bathboxscene",
                                    "hallscene",
                                    "tablescene",
                                    "paintingscene",
                                    "clockscene",
                                    "cabinscene",
                                    "dinningscene",
                                    "almirahscene",
                                    "bontreescene",
                                    "kitchenscene",
                                    "counterscene",
                                    "fridgescene",
                                    "leftcorridorscene",
                                    "midcorridorscene",
                                    "rightcorridorscene",
                                    "codeboxcorridorscene",
                                    "onewordscene",
                                    "stonecavescene",
                                    "electricboxscene",
                                    "ancientpuzzlescene",
                                    "cavetunnelscene",
                                    "cavestatuescene",
                                    "boatsidescene",
                                    "insideboatscene"};
const char* const kScreens[] = {"main_menu", "options", "languages", "help",
                                "story",     "credits", "memorymap", "ending"};

fs::path freshFolder(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("wendrel-bench-" + name + "-" + std::to_string(std::random_device{}()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Memory-backed when the machine has it, for cases that measure work rather than the disk.
fs::path memoryFolder(const std::string& name) {
    if (!fs::exists("/dev/shm")) return freshFolder(name);
    fs::path dir =
        fs::path("/dev/shm") / ("wendrel-bench-" + name + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    return dir;
}

std::shared_ptr<void> realFonts(eng::Engine& engine) {
    engine.log.setEcho(false);
    auto metrics = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
    engine.display.setMetrics(*metrics);
    return metrics;
}

// ---- start to the first splash frame ----

// The splash fades in from nothing: its first frame is the one after the first step of the clock.
constexpr int kFrameMs = 16;

// A folder that holds the world of a finished first start, to start again on.
const fs::path& savedFolder() {
    static const fs::path dir = [] {
        fs::path d = freshFolder("saved");
        app::GameApp game({d, kBuild, 7, true});
        game.attachPlatform = realFonts;
        game.boot();
        return d;
    }();
    return dir;
}

// From nothing to the first frame of the splash: the engine, the fonts, the store (seeding on a
// first run, on the disk, synced), the splash, one frame of its fade-in and the renderer drawing it.
void BM_StartToFirstSplashFrame(benchmark::State& state) {
    const bool firstRun = state.range(0) == 0;
    state.SetLabel(firstRun ? "first run, seeding included" : "later run");
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = freshFolder("start");
        if (!firstRun)
            for (const auto& entry : fs::directory_iterator(savedFolder()))
                fs::copy(entry.path(), dir / entry.path().filename());
        state.ResumeTiming();
        auto game = std::make_unique<app::GameApp>(app::AppOptions{dir, kBuild, 7, true});
        game->attachPlatform = realFonts;
        game->boot();
        game->engine().advance(kFrameMs);
        auto canvas = std::make_unique<eng::sdl::OffscreenCanvas>(game->engine());
        canvas->render();
        state.PauseTiming();
        canvas.reset();
        game.reset();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 150;
}
BENCHMARK(BM_StartToFirstSplashFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same as a whole process: exec, libraries, SDL, the start and a first frame written as a
// picture, then the exit.
void BM_ProcessToFirstSplashFrame(benchmark::State& state) {
    const bool firstRun = state.range(0) == 0;
    state.SetLabel(firstRun ? "first run" : "later run");
    fs::path work = freshFolder("process");
    std::ofstream(work / "first-frame.txt") << "wait " << kFrameMs << "\nscreenshot first-frame.png\n";
    for (auto _ : state) {
        fs::path data = work / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        if (!firstRun)
            for (const auto& entry : fs::directory_iterator(savedFolder()))
                fs::copy(entry.path(), data / entry.path().filename());
        auto run = reliability::runChild(
            {(kBuild / "wendrel").string(), "--headless", "--script", (work / "first-frame.txt").string(),
             "--data-dir", data.string(), "--seed", "7", "--artifacts", (work / "artifacts").string()},
            {}, work / "output.txt");
        if (!run.exited || run.code != 0) state.SkipWithError("the program failed");
        state.SetIterationTime(run.seconds);
    }
    fs::remove_all(work);
    state.counters["budget_ms"] = 150;
}
BENCHMARK(BM_ProcessToFirstSplashFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- scenes ----

// A game in progress on a seeded world with the HUD up, every module registered, as the scenes
// find it when the player walks in.
struct SceneWorld {
    fs::path dir = memoryFolder("scenes");
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<void> fonts;
    std::unique_ptr<game::Game> game;

    SceneWorld() {
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{kBuild, dir, 7, false});
        fonts = realFonts(*engine);
        game = std::make_unique<game::Game>(*engine);
        game->store->openDB();
        game->store->useDatabase();
        game->audio.getData();
        app::registerModules(*game);
        game::addChest(*game);
        game->hud->showInventory();
    }
    ~SceneWorld() {
        game.reset();
        engine.reset();
        fonts.reset();
        fs::remove_all(dir);
    }

    // Builds the module as a change of screen does; the change's own effect is not counted.
    double build(const std::string& name) {
        engine->advance(100);
        auto started = Clock::now();
        bool shown = engine->scenes.show(name, eng::Effect::None);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        engine->advance(100);
        return shown ? ms : -1;
    }

    size_t objectsOnShow() {
        size_t n = 0;
        engine->stage.walk([&](eng::DisplayObject& o, int) { n += o.visible; });
        return n;
    }
};

SceneWorld& sceneWorld() {
    static SceneWorld world;
    return world;
}

void BM_SceneBuild(benchmark::State& state, const char* name) {
    auto& world = sceneWorld();
    for (auto _ : state) {
        double ms = world.build(name);
        if (ms < 0) {
            state.SkipWithError("no such module");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["budget_ms"] = 5;
}

// Every module built a few times: the slowest by its first build (texts not yet laid out, as on a
// player's first visit) and by its best one, both named in the label.
void BM_SceneBuildSlowest(benchmark::State& state) {
    auto& world = sceneWorld();
    std::string slowest, slowestCold;
    double worst = 0, worstCold = 0;
    for (auto _ : state) {
        for (const char* name : kWorldScenes) {
            double cold = world.build(name), best = cold;
            for (int i = 0; i < 3; ++i) best = std::min(best, world.build(name));
            if (best > worst) {
                worst = best;
                slowest = name;
            }
            if (cold > worstCold) {
                worstCold = cold;
                slowestCold = name;
            }
        }
        state.SetIterationTime(worst / 1000);
    }
    state.SetLabel("slowest: " + slowest + ", on a first visit: " + slowestCold);
    state.counters["slowest_ms"] = worst;
    state.counters["first_visit_ms"] = worstCold;
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_SceneBuildSlowest)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kSceneBenchmarks = [] {
    for (const char* name : kWorldScenes)
        benchmark::RegisterBenchmark(("BM_SceneBuild/" + std::string(name)).c_str(), BM_SceneBuild, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const char* name : kScreens)
        benchmark::RegisterBenchmark(("BM_ScreenBuild/" + std::string(name)).c_str(), BM_SceneBuild, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// One frame of the scene that shows the most objects, drawn by the software renderer once its
// textures are made.
void BM_BusiestSceneFrame(benchmark::State& state) {
    auto& world = sceneWorld();
    std::string busiest;
    size_t most = 0;
    for (const char* name : kWorldScenes) {
        world.build(name);
        world.engine->advance(1500);
        if (size_t n = world.objectsOnShow(); n > most) {
            most = n;
            busiest = name;
        }
    }
    world.build(busiest);
    world.engine->advance(1500);
    eng::sdl::OffscreenCanvas canvas(*world.engine);
    canvas.render();
    for (auto _ : state) {
        canvas.render();
        benchmark::ClobberMemory();
    }
    state.SetLabel(busiest);
    state.counters["objects"] = double(most);
    state.counters["budget_ms"] = 4;
}
BENCHMARK(BM_BusiestSceneFrame)->Unit(benchmark::kMillisecond);

// ---- the playthrough ----

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The complete playthrough in this process on virtual time, with or without its screenshots
// (which draw and encode a picture of every scene).
void BM_PlaythroughCpu(benchmark::State& state) {
    const bool screenshots = state.range(0) == 1;
    state.SetLabel(screenshots ? "with its screenshots" : "without screenshots");
    auto commands = driver::parseScript(readFile(kPlaythrough));
    if (!screenshots)
        std::erase_if(commands, [](const auto& c) { return c.kind == driver::Command::Screenshot; });
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = memoryFolder("playthrough");
        state.ResumeTiming();
        {
            app::GameApp game({dir / "data", kBuild, 7, true});
            game.attachPlatform = realFonts;
            game.boot();
            driver::ScriptRunner runner(game.driverTarget(), {"playthrough.txt", dir / "artifacts", false});
            if (!runner.run(commands).ok) state.SkipWithError("the playthrough failed");
        }
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["budget_s"] = 5;
}
BENCHMARK(BM_PlaythroughCpu)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The playthrough as a process of its own: its peak resident memory and its CPU time.
void BM_PlaythroughPeakMemory(benchmark::State& state) {
    fs::path work = freshFolder("memory");
    reliability::ChildResult run;
    for (auto _ : state) {
        fs::remove_all(work / "data");
        run = reliability::runChild(
            {(kBuild / "wendrel").string(), "--headless", "--script", kPlaythrough.string(), "--data-dir",
             (work / "data").string(), "--seed", "7", "--artifacts", (work / "artifacts").string()},
            {}, work / "output.txt");
        if (!run.exited || run.code != 0) state.SkipWithError("the playthrough failed");
        state.SetIterationTime(run.seconds);
    }
    fs::remove_all(work);
    state.counters["peak_MB"] = double(run.maxRssKb) / 1024;
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["budget_MB"] = 200;
}
BENCHMARK(BM_PlaythroughPeakMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
