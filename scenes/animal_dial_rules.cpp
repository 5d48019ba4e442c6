/*
 * Steps three dials through a cycle of four values and stays solved once they match the answer
 * with the clue in hand.
 */
#include "scenes/animal_dial_rules.h"

namespace game {
namespace {

// Counter values, not animals: 0, 2, 3 shows animals 4, 2, 3.
constexpr std::array<int, AnimalDialRules::kDials> kAnswer{0, 2, 3};

}  // namespace

int AnimalDialRules::animal(int dial) const {
    int c = counter(dial);
    return c == 0 ? kAnimals : c;
}

AnimalDialRules::Turn AnimalDialRules::turn(int dial, bool haveClue) {
    if (solved_ || dial < 1 || dial > kDials) return {};
    int& c = counters_[dial - 1];
    c = (c + 1) % kAnimals;
    // The clue counts at the moment of the turn, so dials set correctly without it stay unsolved
    // until a later turn lands on the answer again.
    solved_ = haveClue && counters_ == kAnswer;
    return {animal(dial), solved_};
}

}  // namespace game
