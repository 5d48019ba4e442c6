/*
 * Keeps the state of one memory puzzle: a tap opens a try, takes it back or settles it as a match
 * or a mismatch.
 */
#include "scenes/symbol_pairs_rules.h"

namespace game {

// Tiles 1 and 11 both give Cross A and match; tile 2 gives Piece2, which no other tile shares.
std::string SymbolPairsRules::symbolOf(int k) {
    switch (k) {
        case 1:
        case 11:
            return "Cross A";
        case 4:
        case 6:
            return "Spiral";
        case 5:
        case 12:
            return "Ladder A";
        default:
            return "Piece" + std::to_string(k);
    }
}

SymbolPairsRules::Outcome SymbolPairsRules::tap(int k) {
    // The range tests must stand before matched_[k - 1], which they keep inside the array.
    if (k < 1 || k > kTiles || done() || waiting() || matched_[k - 1]) return Outcome::Ignored;
    if (first_ == k) {
        first_.reset();
        return Outcome::Covered;
    }
    if (!first_) {
        first_ = k;
        return Outcome::Uncovered;
    }
    int other = *first_;
    first_.reset();
    if (symbolOf(other) != symbolOf(k)) {
        mismatch_ = std::make_pair(other, k);
        return Outcome::Mismatch;
    }
    matched_[other - 1] = matched_[k - 1] = true;
    ++pairs_;
    return done() ? Outcome::AllPairs : Outcome::Match;
}

std::optional<std::pair<int, int>> SymbolPairsRules::coverMismatch() {
    auto tiles = mismatch_;
    mismatch_.reset();
    return tiles;
}

}  // namespace game
