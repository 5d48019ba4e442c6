#pragma once

namespace eng {

// The content area every layout is written for; the window letterboxes it.
inline constexpr float kContentWidth = 856.0f;
inline constexpr float kContentHeight = 476.0f;

struct Point {
    float x = 0, y = 0;
};

struct Size {
    float w = 0, h = 0;
};

struct Color {
    int r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform of(float x, float y, float rotationDeg, float sx, float sy);
    Transform then(const Transform& inner) const {  // this * inner
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool invertible() const;
    Point applyInverse(Point p) const {
        float det = a * d - b * c;
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det};
    }
};

}  // namespace eng
