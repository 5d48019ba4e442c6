#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class SdlTextMetrics;

// Draws an engine's frames with SDL's software renderer onto a surface, by default of 856 x 476,
// one pixel per content unit; a surface of another size is letterboxed as a window of that size.
// It needs no window and no video driver, so headless runs can take screenshots.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(Engine& engine, int width = int(kContentWidth),
                             int height = int(kContentHeight));
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Draws the current frame: black, then the whole display tree.
    void render();
    SDL_Surface* surface() { return surface_.get(); }
    bool savePng(const std::filesystem::path& png, std::string& why);
    SceneRenderer& scene() { return *scene_; }

private:
    Engine& engine_;
    std::unique_ptr<SdlTextMetrics> ownText_;  // when the engine measures without real fonts
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

// Renders the engine's current frame headless and writes it as a PNG file.
bool screenshot(Engine& engine, const std::filesystem::path& png, std::string& why);

}  // namespace eng::sdl
