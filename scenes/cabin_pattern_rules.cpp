/*
 * Keeps six toggle states as flags: they are read from words, flipped by number, compared as a
 * whole and written back as words.
 */
#include "scenes/cabin_pattern_rules.h"

#include "core/typed_state.h"

namespace game {
namespace {

constexpr std::array<bool, CabinPatternRules::kButtons> kAnswer = {true, false, true, true, true, false};

}  // namespace

CabinPatternRules CabinPatternRules::fromWords(const std::array<std::string, kButtons>& words) {
    CabinPatternRules rules;
    for (int i = 0; i < kButtons; ++i) rules.pressed_[i] = isYes(words[i]);
    return rules;
}

void CabinPatternRules::press(int n) {
    if (n < 1 || n > kButtons) return;
    pressed_[n - 1] = !pressed_[n - 1];
}

bool CabinPatternRules::pressed(int n) const {
    return n >= 1 && n <= kButtons && pressed_[n - 1];
}

// All six flags must match, so an extra press counts as much as a missing one: with 1 to 5 down,
// button 2 keeps it shut.
bool CabinPatternRules::open() const {
    return pressed_ == kAnswer;
}

std::array<std::string, CabinPatternRules::kButtons> CabinPatternRules::words() const {
    std::array<std::string, kButtons> out;
    for (int i = 0; i < kButtons; ++i) out[i] = yesNo(pressed_[i]);
    return out;
}

}  // namespace game
