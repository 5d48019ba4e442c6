/*
 * Scales the content by the tighter window ratio and splits the spare space into equal bars.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace eng::sdl {

Letterbox Letterbox::fit(int windowWidth, int windowHeight) {
    Letterbox box;
    // Sizes below 1 count as 1, so the scale `toContent` divides by stays above zero.
    float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
    box.scale = std::min(w / kContentWidth, h / kContentHeight);
    box.left = (w - kContentWidth * box.scale) / 2;
    box.top = (h - kContentHeight * box.scale) / 2;
    return box;
}

}  // namespace eng::sdl
