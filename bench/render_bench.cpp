#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/demo_screen.h"
#include "engine/engine.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_text_metrics.h"
#include "engine/sdl/texture_cache.h"

namespace {

namespace fs = std::filesystem;

void writeImage(const fs::path& root, const std::string& path, int w, int h, Uint32 argb) {
    fs::path file = root / path;
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    if (file.extension() == ".jpg")
        IMG_SaveJPG(s, file.string().c_str(), 90);
    else
        IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// One engine showing the demo screen, with its images written to a folder of its own.
struct DemoWorld {
    fs::path root = fs::temp_directory_path() / "wendrel-render-bench";
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::sdl::SdlTextMetrics> text;

    DemoWorld() {
        fs::remove_all(root);
        writeImage(root, "images/mainmenu/bg.jpg", 892, 516, 0xFF285AA0);
        writeImage(root, "images/mainmenu/thunder1.png", 320, 220, 0xFFFAFA78);
        writeImage(root, "images/sprite/drop.png", 600, 300, 0xFF5AC8FF);
        writeImage(root, "images/buttons/btnstart.png", 200, 54, 0xFF1E8C3C);
        writeImage(root, "images/buttons/btnstarthover.png", 200, 54, 0xFFC83C1E);
        eng::EngineConfig config;
        config.assetRoot = root;
        config.documentsDir = root / "documents";
        config.echoLog = false;
        engine = std::make_unique<eng::Engine>(config);
        text = std::make_unique<eng::sdl::SdlTextMetrics>(engine->log);
        engine->display.setMetrics(*text);
        app::registerDemoScreens(*engine);
        engine->scenes.show("demo", eng::Effect::None);
        engine->advance(1500);
    }
    ~DemoWorld() { engine.reset(); }
};

DemoWorld& world() {
    static DemoWorld w;
    return w;
}

void BM_DemoFrameSoftware(benchmark::State& state) {
    auto& w = world();
    eng::sdl::OffscreenCanvas canvas(*w.engine);
    canvas.render();  // the textures are made once, as in a running game
    for (auto _ : state) {
        canvas.render();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DemoFrameSoftware)->Unit(benchmark::kMillisecond);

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
    for (const char* p = sentences[script]; count < 500 || (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
         ++p) {
        if (!*p) p = sentences[script];
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++count;
        out.push_back(*p);
    }
    return out;
}

const char* const kScripts[] = {"latin", "cyrillic", "arabic", "thai", "japanese"};
const eng::TextStyle kStory{"AriaScriptSSK", 30, 660, eng::TextAlign::Left};

void BM_TextLayoutCold(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    for (auto _ : state) {
        w.text->clearCache();
        benchmark::DoNotOptimize(w.text->layout(text, kStory));
    }
}
BENCHMARK(BM_TextLayoutCold)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TextLayoutCached(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    w.text->layout(text, kStory);
    for (auto _ : state) benchmark::DoNotOptimize(w.text->measure(text, kStory));
}
BENCHMARK(BM_TextLayoutCached)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// What a change of text costs on top of the layout: drawing it into pixels for its texture.
void BM_TextRasterise(benchmark::State& state) {
    auto& w = world();
    std::string text = paragraph(int(state.range(0)));
    state.SetLabel(kScripts[state.range(0)]);
    auto layout = w.text->layout(text, kStory);
    for (auto _ : state) benchmark::DoNotOptimize(w.text->rasterise(*layout, kStory.align, 1));
}
BENCHMARK(BM_TextRasterise)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

struct TextureWorld {
    eng::sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 856, 476, 32, SDL_PIXELFORMAT_ARGB8888)};
    eng::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    eng::sdl::TextureCache cache{renderer.get(), world().engine->assets, world().engine->log};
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
        t.cache.clear();
        benchmark::DoNotOptimize(t.cache.get("images/buttons/btnstart.png", 1).texture);
    }
}
BENCHMARK(BM_TextureCacheMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
