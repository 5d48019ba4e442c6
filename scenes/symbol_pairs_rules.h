#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace game {

// The rules of the cave door's memory puzzle, without display: twelve hidden tiles, three pairs
// among them; two tiles are uncovered per try, a pair stays open, a mismatch waits to be covered.
class SymbolPairsRules {
public:
    static constexpr int kTiles = 12;
    static constexpr int kPairs = 3;

    enum class Outcome {
        Ignored,    // a matched tile, a finished puzzle, or a mismatch still showing
        Uncovered,  // the first tile of a try
        Covered,    // the first tile tapped again: the try starts over
        Match,
        AllPairs,  // the third match ends the puzzle
        Mismatch,  // both tiles stay uncovered until coverMismatch()
    };

    // "Cross A", "Spiral", "Ladder A", or "Piece" and the tile's number for a tile without partner.
    static std::string symbolOf(int k);

    // Tile `k` counts from 1.
    Outcome tap(int k);
    // Ends a mismatch: gives the two tiles to cover again and clears the try.
    std::optional<std::pair<int, int>> coverMismatch();

    bool uncovered(int k) const {
        return matched_[k - 1] || first_ == k ||
               (mismatch_ && (mismatch_->first == k || mismatch_->second == k));
    }
    bool matched(int k) const { return matched_[k - 1]; }
    std::optional<int> first() const { return first_; }
    int pairsFound() const { return pairs_; }
    bool done() const { return pairs_ == kPairs; }
    bool waiting() const { return mismatch_.has_value(); }

private:
    std::array<bool, kTiles> matched_{};
    std::optional<int> first_;
    std::optional<std::pair<int, int>> mismatch_;
    int pairs_ = 0;
};

}  // namespace game
