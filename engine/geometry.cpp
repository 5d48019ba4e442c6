/*
 * Builds transforms that scale first, then rotate, then move.
 */
#include "engine/geometry.h"

#include <cmath>

namespace eng {

Transform Transform::of(float x, float y, float rotationDeg, float sx, float sy) {
    float r = rotationDeg * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

bool Transform::invertible() const {
    // applyInverse divides by this determinant, which a scale of 0 makes 0.
    return std::fabs(a * d - b * c) > 1e-9f;
}

}  // namespace eng
