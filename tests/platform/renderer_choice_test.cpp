/*
 * Checks, from made-up renderer descriptions and OpenGL renderer names, when the window should
 * fall back to the software renderer.
 */
#include "engine/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

// Keeps the name pointer without copying it, which suits the string literals passed here; the
// remaining fields are zero.
SDL_RendererInfo rendererInfo(const char* name, Uint32 flags) {
    SDL_RendererInfo info{};
    info.name = name;
    info.flags = flags;
    return info;
}

TEST(RendererChoiceTest, OnlyASoftwareGlOrNoAccelerationSendsTheWindowToTheSoftwareRenderer) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    struct Case {
        const char* name;
        Uint32 flags;
        const char* gl;
        bool software;
    } cases[] = {
        {"opengl", accelerated, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", accelerated, "softpipe", true},
        {"opengl", accelerated, "Software Rasterizer (swrast)", true},
        {"opengl", accelerated, "SWRAST", true},
        {"opengl", accelerated, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", accelerated, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"vulkan", accelerated, "", false},
        {"software", SDL_RENDERER_SOFTWARE, "", true},
    };
    // The table shows that letter case doesn't matter and that "LLVM" alone proves nothing, as a
    // hardware driver may name it too. With an empty OpenGL name the flags decide.
    for (auto& c : cases) {
        EXPECT_EQ(eng::sdl::preferSoftware(rendererInfo(c.name, c.flags), c.gl), c.software)
            << c.name << " " << c.gl;
    }
    EXPECT_FALSE(eng::sdl::namesSoftwareRasteriser(""));
}

}  // namespace
}  // namespace platform_test
