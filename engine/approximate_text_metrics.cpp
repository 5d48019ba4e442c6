/*
 * Estimates the size of a text from its UTF-8 lead bytes and the font size, without looking at any
 * glyph.
 */
#include "engine/approximate_text_metrics.h"

#include <algorithm>
#include <cmath>

namespace eng {

Size ApproximateTextMetrics::measure(const std::string& text, const TextStyle& style) {
    // Count code points; wide scripts (three-byte and longer sequences) take a full em each.
    float advance = 0;
    float em = style.fontSize;
    std::vector<float> widths;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        widths.push_back(len >= 3 ? em : em * 0.55f);
        i += static_cast<size_t>(len);
    }
    for (float w : widths) advance += w;
    float lineHeight = std::ceil(em * 1.25f);
    if (style.boxWidth <= 0 || advance <= style.boxWidth) {
        // A set box width is returned even when the text is narrower.
        float w = style.boxWidth > 0 ? style.boxWidth : std::ceil(advance);
        return {w, lineHeight};
    }
    // An advance of 250 in a box of 100 gives 3 lines; at font size 20 each is 25 high, so 75.
    int lines = static_cast<int>(std::ceil(advance / style.boxWidth));
    return {style.boxWidth, lineHeight * float(std::max(lines, 1))};
}

}  // namespace eng
