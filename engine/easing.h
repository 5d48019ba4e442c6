#pragma once

namespace eng {

enum class Ease { Linear, OutExpo, InExpo, InOutExpo, InCirc, OutCirc, InOutQuad };

// Maps progress 0..1 to eased progress; exactly 0 at 0 and exactly 1 at 1.
float ease(Ease curve, float t);

}  // namespace eng
