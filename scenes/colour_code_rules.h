#pragma once
#include <array>

namespace game {

// The wall box's three digits, each counting 0..9 and round again. While the diary holds the
// colour clue every tap has the digits stored, and 8, 6, 3 opens the cabinet; without the clue
// the digits count but nothing is kept and nothing opens. Once open, the digits take no taps.
class ColourCodeRules {
public:
    using Digits = std::array<int, 3>;
    static constexpr Digits kAnswer{8, 6, 3};

    struct Tap {
        bool taken = false;   // false once the cabinet is open, or for a digit that does not exist
        bool store = false;   // the digits are to be saved now
        bool solved = false;  // this tap opened the cabinet
    };

    explicit ColourCodeRules(Digits start = {0, 0, 0});
    // Counts digit `index` (1..3) up by one.
    Tap tap(int index, bool haveClue);
    const Digits& digits() const { return digits_; }
    int digit(int index) const { return digits_.at(index - 1); }
    bool solved() const { return solved_; }

private:
    Digits digits_;
    bool solved_ = false;
};

}  // namespace game
