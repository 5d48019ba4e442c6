/*
 * Creates the renderer for a window and logs which one was chosen and why. An accelerated renderer
 * is tried first; its flags, and the GL_RENDERER string when it draws through GL, then decide
 * whether it stays or gives way to SDL's software renderer. A driver named in SDL's render driver
 * hint skips that judgement as long as its renderer could be made.
 */
#include "engine/sdl/renderer_choice.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/log.h"

namespace eng::sdl {

namespace {

std::string lowered(std::string s) {
    // tolower is only defined for unsigned char values and EOF, so the lambda takes unsigned char
    // to keep bytes above 127 from arriving as negative numbers.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool drawsWithGl(const SDL_RendererInfo& info) {
    // Six characters are compared, so "opengl", "opengles" and "opengles2" all match.
    return info.name && std::strncmp(info.name, "opengl", 6) == 0;
}

// Asked of the renderer's own context, which is current right after the renderer is made.
std::string glRendererOf(const SDL_RendererInfo& info) {
    if (!drawsWithGl(info)) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "an unknown renderer";
    return std::string("SDL's ") + info.name + " renderer";
}

}  // namespace

bool namesSoftwareRasteriser(const std::string& glRenderer) {
    std::string name = lowered(glRenderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

bool preferSoftware(const SDL_RendererInfo& accelerated, const std::string& glRenderer) {
    // A zeroed info has no flags set, so a failed SDL_GetRendererInfo in createRenderer ends here
    // and chooses software.
    if (!(accelerated.flags & SDL_RENDERER_ACCELERATED)) return true;
    return drawsWithGl(accelerated) && namesSoftwareRasteriser(glRenderer);
}

RendererPtr createRenderer(SDL_Window* window, Log& log) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    std::string why;
    if (renderer && asked && *asked) {
        why = "asked for by name";
    } else {
        SDL_RendererInfo info{};
        std::string gl;
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0) gl = glRendererOf(info);
        if (!renderer || preferSoftware(info, gl)) {
            why = !renderer    ? "no accelerated renderer"
                  : gl.empty() ? "no acceleration"
                               : "the GL here draws on the processor (" + gl + ")";
            // SDL allows one renderer per window, so the accelerated one must be destroyed before
            // the software one is created.
            renderer.reset();
            // Drawn through GL, the software renderer's frames would pay the software GL again.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        } else {
            why = gl.empty() ? "accelerated" : "accelerated by " + gl;
        }
    }
    if (renderer) log.print("Drawing with " + describe(renderer.get()) + ": " + why);
    return renderer;
}

}  // namespace eng::sdl
