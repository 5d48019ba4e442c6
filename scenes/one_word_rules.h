#pragma once
#include <array>
#include <string>
#include <vector>

namespace game {

// One round of the stone house's word puzzle: the answer and the letters of its twelve tiles.
struct WordRound {
    std::string name;  // "1" to "5", as stored in oneWord4Images
    std::string answer;
    std::string letters;  // tile 1 to tile 12
};

// The rules of one round, without display: tiles fill the answer slots from the left, a tap on a
// placed tile takes it back, and the word is judged whenever a tile is placed.
class OneWordRules {
public:
    static constexpr int kTiles = 12;
    static constexpr const char* kLastRound = "5";

    enum class Move {
        Ignored,    // every slot full, or the round already solved
        Placed,     // the word is not complete yet
        WrongWord,  // the last free slot was filled with a wrong word
        Solved,     // the slots spell the answer
        TakenBack,
    };

    // The five rounds in the order they are played.
    static const std::vector<WordRound>& rounds();
    // The round of that stored name, or nullptr for a name that is none of them.
    static const WordRound* roundNamed(const std::string& name);

    explicit OneWordRules(const WordRound& round);

    // Tile `k` counts from 1.
    Move tapTile(int k);

    const WordRound& round() const { return round_; }
    bool lastRound() const { return round_.name == kLastRound; }
    bool solved() const { return solved_; }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    // The slot a tile stands on (from 1), or 0 while it is in its row.
    int slotOf(int k) const { return tiles_[k - 1].slot; }
    // The letter placed in a slot (from 1), or 0 when it is empty.
    char letterIn(int slot) const { return slots_[slot - 1]; }
    char letterOf(int k) const { return round_.letters[k - 1]; }
    // The letters of the slots in order; empty slots add nothing.
    std::string word() const;

private:
    struct Tile {
        int slot = 0;
    };

    WordRound round_;
    std::vector<char> slots_;
    std::array<Tile, kTiles> tiles_{};
    bool solved_ = false;
};

}  // namespace game
