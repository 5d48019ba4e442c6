#pragma once

namespace eng {
class Text;
}

namespace game {

// The width of a text's widest line, unscaled, as it is set without a wrapping box: the
// measure of the words themselves, where a text's size gives the box's width.
float unwrappedWidth(eng::Text& text);

// Sets the text's type one pixel smaller at a time until its widest line, scaled by `scale`,
// takes at most `room`, but never below `smallest` pixels. A text that fits keeps its size.
void shrinkToWidth(eng::Text& text, float room, float scale, float smallest);

}  // namespace game
