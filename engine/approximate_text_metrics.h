#pragma once
#include "engine/display.h"

namespace eng {

// Estimates text sizes without fonts: used headless when no font backend is loaded. Wrapping breaks
// at spaces, and between any two characters of scripts written without spaces.
class ApproximateTextMetrics : public TextMetrics {
public:
    Size measure(const std::string& text, const TextStyle& style) override;
};

}  // namespace eng
