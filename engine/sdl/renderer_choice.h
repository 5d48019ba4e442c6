#pragma once
#include <string>

#include "engine/sdl/sdl_handles.h"

namespace eng {
class Log;
}

namespace eng::sdl {

// True when a GL renderer string names a rasteriser that runs on the processor.
bool namesSoftwareRasteriser(const std::string& glRenderer);

// Whether a window should leave an accelerated renderer for SDL's own software one: so where the
// acceleration is only a software GL, which costs several times the processor of plain blits.
bool preferSoftware(const SDL_RendererInfo& accelerated, const std::string& glRenderer);

// The window's renderer: the accelerated one on a real GPU, SDL's software renderer drawing
// straight into the window otherwise. A renderer asked for by name (SDL_RENDER_DRIVER) is taken as
// it is. The choice goes into the log once.
RendererPtr createRenderer(SDL_Window* window, Log& log);

}  // namespace eng::sdl
