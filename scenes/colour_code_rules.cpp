/*
 * Counts three digits up by taps and tests them against a fixed answer.
 */
#include "scenes/colour_code_rules.h"

#include <algorithm>

namespace game {

// Whatever the box held, a digit shows 0..9.
ColourCodeRules::ColourCodeRules(Digits start) : digits_(start) {
    for (int& d : digits_) d = std::clamp(d, 0, 9);
}

ColourCodeRules::Tap ColourCodeRules::tap(int index, bool haveClue) {
    if (solved_ || index < 1 || index > 3) return {};
    int& d = digits_[index - 1];
    d = (d + 1) % 10;
    // Leaves before the test, so 8, 6, 3 reached without the clue solves nothing.
    if (!haveClue) return {.taken = true};
    solved_ = digits_ == kAnswer;
    return {.taken = true, .store = true, .solved = solved_};
}

}  // namespace game
