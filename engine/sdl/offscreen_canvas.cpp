/*
 * Renders frames in memory: a surface holds the pixels, a software renderer draws into it, and a
 * scene renderer draws the stage through that. The constructor builds them in this order and stops
 * at the first failure with the reason in `error_`; `render` and `savePng` check `ok()` before
 * touching them.
 */
#include "engine/sdl/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

#include "engine/engine.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sdl_text_metrics.h"

namespace eng::sdl {

namespace {

// Null when the engine measures text with another class; the constructor then makes metrics of its
// own.
SdlTextMetrics* sdlMetricsOf(Engine& engine) {
    return dynamic_cast<SdlTextMetrics*>(&engine.display.metrics());
}

}  // namespace

OffscreenCanvas::OffscreenCanvas(Engine& engine, int width, int height) : engine_(engine) {
    SdlTextMetrics* text = sdlMetricsOf(engine);
    if (!text) {
        ownText_ = std::make_unique<SdlTextMetrics>(engine.log);
        text = ownText_.get();
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        error_ = std::string("no surface for the canvas: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_.get(), engine.assets, *text, engine.log);
    scene_->setScale(1.0f);
    scene_->setOutput(surface_.get());
    // A 1712 x 952 surface keeps content coordinates of 856 x 476 through the logical size, and
    // the scene is told scale 2.
    if (width != int(kContentWidth) || height != int(kContentHeight)) {
        SDL_RenderSetLogicalSize(renderer_.get(), int(kContentWidth), int(kContentHeight));
        scene_->setScale(Letterbox::fit(width, height).scale);
    }
}

// The scene's textures belong to the renderer, so they go first.
OffscreenCanvas::~OffscreenCanvas() {
    // `surface_` outlives the renderer that draws into it, as members are destroyed only after
    // this body.
    scene_.reset();
    renderer_.reset();
}

void OffscreenCanvas::render() {
    if (!ok()) return;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    scene_->draw(engine_.stage.root());
    // SDL may batch draw commands; the flush carries them out so the surface holds the whole frame
    // before it is read.
    SDL_RenderFlush(renderer_.get());
}

bool OffscreenCanvas::savePng(const std::filesystem::path& png, std::string& why) {
    if (!ok()) {
        why = error_;
        return false;
    }
    // A folder that cannot be made is not reported here; it shows up as a failed save below.
    std::error_code ec;
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (IMG_SavePNG(surface_.get(), png.string().c_str()) != 0) {
        why = "could not write " + png.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool screenshot(Engine& engine, const std::filesystem::path& png, std::string& why) {
    OffscreenCanvas canvas(engine);
    if (!canvas.ok()) {
        why = canvas.error();
        return false;
    }
    canvas.render();
    return canvas.savePng(png, why);
}

}  // namespace eng::sdl
