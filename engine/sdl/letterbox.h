#pragma once
#include "engine/geometry.h"

namespace eng::sdl {

// The content area scaled uniformly into a window and centred, with bars on the two spare sides.
struct Letterbox {
    float scale = 1;
    float left = 0, top = 0;  // where the content area starts, in window pixels

    static Letterbox fit(int windowWidth, int windowHeight);
    Point toContent(float px, float py) const { return {(px - left) / scale, (py - top) / scale}; }
    static bool inContent(Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < kContentWidth && p.y < kContentHeight;
    }
};

}  // namespace eng::sdl
