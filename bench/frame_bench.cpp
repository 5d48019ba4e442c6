#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* name;
    const char* untilLine;  // the route is played up to this line
};
const Screen kScreens[] = {{"hall", nullptr}, {"rain menu", "expect screen main_menu"}};

struct Size {
    int w, h;
};
const Size kSizes[] = {{856, 476}, {1920, 1080}, {3840, 2160}};

std::vector<driver::Command> routeTo(const Screen& screen) {
    std::ifstream in(fs::path(WENDREL_SOURCE_DIR) / "bench" / "to_hall.txt");
    std::stringstream route;
    for (std::string line; std::getline(in, line);) {
        route << line << "\n";
        if (screen.untilLine && line == screen.untilLine) break;
    }
    return driver::parseScript(route.str());
}

// The game played along the route to one screen, with the build's art and real fonts.
struct GameOn {
    fs::path data;
    std::unique_ptr<app::GameApp> app;

    explicit GameOn(const Screen& screen) {
        data = fs::temp_directory_path() / ("wendrel-frame-bench-" + std::string(screen.name));
        fs::remove_all(data);
        fs::create_directories(data);
        app = std::make_unique<app::GameApp>(app::AppOptions{data, WENDREL_BINARY_DIR, 7, true});
        app->attachPlatform = [](eng::Engine& engine) -> app::AttachedPlatform {
            engine.log.setEcho(false);
            auto fonts = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
            engine.display.setMetrics(*fonts);
            return fonts;
        };
        app->boot();
        driver::ScriptRunner runner(app->driverTarget(), {"to_hall.txt", data / "artifacts", false});
        auto result = runner.run(routeTo(screen));
        if (!result.ok) throw std::runtime_error(result.message);
    }
    ~GameOn() {
        app.reset();
        fs::remove_all(data);
    }
};

// What one frame costs to draw on SDL's software renderer, letterboxed into a target of a
// window's size. Between frames the game moves on by one logical frame, outside the timing, so
// the rain falls as it does on screen.
void BM_DrawFrameSoftware(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    const Size& size = kSizes[state.range(1)];
    state.SetLabel(std::string(screen.name) + " " + std::to_string(size.w) + "x" + std::to_string(size.h));
    GameOn game(screen);
    eng::Engine& engine = game.app->engine();
    eng::sdl::OffscreenCanvas canvas(engine, size.w, size.h);
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    canvas.render();  // the textures are made once, as in a running game
    for (auto _ : state) {
        state.PauseTiming();
        engine.advance(1000 / eng::FrameEvents::kFramesPerSecond);
        state.ResumeTiming();
        canvas.render();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFrameSoftware)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "size"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
