/*
 * Measures a text with its wrapping box switched off and lowers its font size until that width
 * fits, measuring again on each pass.
 */
#include "core/text_fit.h"

#include <algorithm>

#include "engine/display.h"

namespace game {

float unwrappedWidth(eng::Text& text) {
    const eng::TextStyle boxed = text.style();
    if (boxed.boxWidth <= 0) return text.size().w;
    eng::TextStyle unboxed = boxed;
    unboxed.boxWidth = 0;
    text.setStyle(unboxed);
    const float width = text.size().w;
    text.setStyle(boxed);
    return width;
}

void shrinkToWidth(eng::Text& text, float room, float scale, float smallest) {
    eng::TextStyle style = text.style();
    while (unwrappedWidth(text) * scale > room && style.fontSize > smallest) {
        // The clamp stops a fractional size from overshooting: 10.5 with `smallest` 10 becomes 10,
        // not 9.5.
        style.fontSize = std::max(smallest, style.fontSize - 1);
        text.setStyle(style);
    }
}

}  // namespace game
