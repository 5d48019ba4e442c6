#pragma once
#include <array>

namespace game {

// The mid box's three animal dials. Each dial counts 1, 2, 3 and then 0, which stands for the
// fourth animal; the next turn shows the first animal again. The box opens when the dials read
// 0, 2, 3 while the diary holds the clue; from then on the dials take no more turns.
class AnimalDialRules {
public:
    static constexpr int kDials = 3;
    static constexpr int kAnimals = 4;

    struct Turn {
        int animal = 0;       // the animal the dial shows now, 1..4; 0 when the turn was refused
        bool solved = false;  // this turn opened the box
    };

    // Turns dial `dial` (1..3) one step and runs the solution test.
    Turn turn(int dial, bool haveClue);
    int counter(int dial) const { return counters_.at(dial - 1); }
    int animal(int dial) const;
    bool solved() const { return solved_; }

private:
    std::array<int, kDials> counters_{1, 1, 1};
    bool solved_ = false;
};

}  // namespace game
