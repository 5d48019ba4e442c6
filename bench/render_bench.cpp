/*
 * Times the drawing of the main menu, the layout and rasterising of text in five scripts, and
 * texture lookups, all without a window. The frame and text benchmarks share one booted game,
 * built on the first call of world() and kept until the program ends; the texture benchmarks
 * borrow its assets and log but have a renderer and cache of their own. Setup is done before each
 * timing loop, so booting the game is not part of a result.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/engine.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "engine/sdl/texture_cache.h"

namespace {

namespace fs = std::filesystem;

// The game on the build's own art with real fonts, played to its main menu, on a documents
// folder of its own.
struct MenuWorld {
    fs::path documents = fs::temp_directory_path() / "wendrel-render-bench";
    std::unique_ptr<app::GameApp> app;
    // A bare pointer, null until attachPlatform runs. The metrics object belongs to the shared
    // pointer handed back from that callback, so this one must not be deleted or used after the
    // app is gone.
    eng::sdl::SdlTextMetrics* text = nullptr;

    MenuWorld() {
        // Clears what an interrupted earlier run may have left, so that the game starts from an
        // empty folder.
        fs::remove_all(documents);
        fs::create_directories(documents);
        app = std::make_unique<app::GameApp>(app::AppOptions{documents, WENDREL_BINARY_DIR, 1, true});
        app->attachPlatform = [this](eng::Engine& engine) {
            engine.log.setEcho(false);
            auto metrics = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
            text = metrics.get();
            engine.display.setMetrics(*metrics);
            return std::static_pointer_cast<void>(metrics);
        };
        app->boot();
        wait(8100);
        if (auto button = engine().stage.find("splashbtntap", true)) {
            auto p = button->contentCentre();
            engine().stage.finger(p.x, p.y);
        }
        wait(5600);
    }
    // The app is destroyed first, so that it is no longer using the folder when the folder is
    // deleted.
    ~MenuWorld() {
        app.reset();
        fs::remove_all(documents);
    }
    eng::Engine& engine() { return app->engine(); }
    // Advances the engine in steps of 16 ms without sleeping. The total is rounded up to a whole
    // step: 8100 takes 507 steps, or 8112 ms, while 5600 is exactly 350.
    void wait(int ms) {
        for (; ms > 0; ms -= 16) engine().advance(16);
    }
};

MenuWorld& world() {
    static MenuWorld w;
    return w;
}

void BM_MainMenuFrameSoftware(benchmark::State& state) {
    auto& w = world();
    eng::sdl::OffscreenCanvas canvas(w.engine());
    canvas.render();  // the textures are made once, as in a running game
    for (auto _ : state) {
        canvas.render();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MainMenuFrameSoftware)->Unit(benchmark::kMillisecond);

// A paragraph of 500 characters in one script, laid out in the story's box.
std::string paragraph(int script) {
    static const char* const sentences[] = {
        "The storm has passed and the boy looks for a way back home across the island. ",
        "Шторм утих, и мальчик ищет дорогу домой через весь остров. ",
        "هدأت العاصفة وبحث الولد عن طريق العودة إلى بيته عبر الجزيرة في 3 أيام. ",
        "พายุสงบลงแล้วเด็กชายมองหาทางกลับบ้านข้ามเกาะแห่งนี้",
        "嵐が過ぎ去り、少年は島を越えて家に帰る道を探している。",
    };
    std::string out;
    size_t count = 0;
    // Counts code points, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and adds
    // nothing to the count. The second half of the condition keeps copying after the 500th lead
    // byte until its character is complete, so the text never ends inside one. At the terminator
    // the sentence starts over.
    for (const char* p = sentences[script]; count < 500 || (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
         ++p) {
        if (!*p) p = sentences[script];
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++count;
        out.push_back(*p);
    }
    return out;
}

// In the same order as the sentences in paragraph(), since one benchmark argument indexes both.
const char* const kScripts[] = {"latin", "cyrillic", "arabic", "thai", "japanese"};
const eng::TextStyle kStory{"AriaScriptSSK", 30, 660, eng::TextAlign::Left};

void BM_TextLayoutCold(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    for (auto _ : state) {
        // Clearing is inside the timed loop, so its cost is part of the result.
        w.text->clearCache();
        benchmark::DoNotOptimize(w.text->layout(text, kStory));
    }
}
// The arguments 0 to 4 are the valid indexes of both script arrays; a new script needs an entry in
// each and a wider range here.
BENCHMARK(BM_TextLayoutCold)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TextLayoutCached(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    // Laid out once before timing, so that the loop asks about a text and style already seen.
    w.text->layout(text, kStory);
    for (auto _ : state) benchmark::DoNotOptimize(w.text->measure(text, kStory));
}
BENCHMARK(BM_TextLayoutCached)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// What a change of text costs on top of the layout: drawing it into pixels for its texture.
void BM_TextRasterise(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    // The layout is made outside the loop, which leaves only the drawing to be timed.
    auto layout = w.text->layout(text, kStory);
    for (auto _ : state) benchmark::DoNotOptimize(w.text->rasterise(*layout, kStory.align, 1));
}
BENCHMARK(BM_TextRasterise)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The order of the members matters: the software renderer draws into the surface without owning
// it, and the cache is given the renderer. Destruction runs in reverse, so each goes before what
// it depends on.
struct TextureWorld {
    eng::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 856, 476, 32, SDL_PIXELFORMAT_ARGB8888)};
    eng::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    eng::sdl::TextureCache cache{renderer.get(), world().engine().assets, world().engine().log};
};

void BM_TextureCacheHit(benchmark::State& state) {
    TextureWorld t;
    t.cache.get("images/buttons/btnstart.png", 1);
    for (auto _ : state) benchmark::DoNotOptimize(t.cache.get("images/buttons/btnstart.png", 1).texture);
}
BENCHMARK(BM_TextureCacheHit)->Unit(benchmark::kMicrosecond);

void BM_TextureCacheMiss(benchmark::State& state) {
    TextureWorld t;
    for (auto _ : state) {
        // Empties the cache on each pass, so that the next get cannot be answered from the pass
        // before.
        t.cache.clear();
        benchmark::DoNotOptimize(t.cache.get("images/buttons/btnstart.png", 1).texture);
    }
}
BENCHMARK(BM_TextureCacheMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
