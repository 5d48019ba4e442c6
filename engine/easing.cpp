/*
 * Computes easing curves as a pure function of progress.
 */
#include "engine/easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

float ease(Ease curve, float t) {
    // The ends are returned directly because the exponential curves miss them: OutExpo at 1 would
    // give 1 - 2^-10, about 0.999.
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::InOutExpo:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace eng
