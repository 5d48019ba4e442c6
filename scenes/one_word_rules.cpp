/*
 * Holds the table of rounds and judges one of them: tapTile moves letters in and out of the slots
 * and compares the result with the answer.
 */
#include "scenes/one_word_rules.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

bool sameLetters(const std::string& a, const std::string& b) {
    // std::toupper is undefined for most negative values, hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<WordRound>& OneWordRules::rounds() {
    static const std::vector<WordRound> table = {
        {"1", "MYSTERY", "AMLSTGEHROYY"}, {"2", "ISLAND", "IEJAHSBLACND"}, {"3", "STORM", "USKANTDOPRIM"},
        {"4", "WAVE", "LWOPRATZVSDE"},    {"5", "GENIUS", "RGDCENPITUHS"},
    };
    return table;
}

const WordRound* OneWordRules::roundNamed(const std::string& name) {
    for (const WordRound& round : rounds())
        if (round.name == name) return &round;
    return nullptr;
}

// The round is copied, and a slot holding 0 counts as empty.
OneWordRules::OneWordRules(const WordRound& round) : round_(round), slots_(round.answer.size(), 0) {}

OneWordRules::Move OneWordRules::tapTile(int k) {
    if (solved_ || k < 1 || k > kTiles) return Move::Ignored;
    Tile& tile = tiles_[k - 1];
    if (tile.slot != 0) {
        slots_[tile.slot - 1] = 0;
        tile.slot = 0;
        return Move::TakenBack;
    }
    // The leftmost gap is filled first. For STORM, tiles 2, 6, 8, 10 and 12 solve the round; if
    // tile 6 is taken back before the end, slot 2 empties and the next tile lands there.
    auto free = std::find(slots_.begin(), slots_.end(), 0);
    if (free == slots_.end()) return Move::Ignored;
    *free = letterOf(k);
    tile.slot = static_cast<int>(free - slots_.begin()) + 1;
    // word() skips gaps, so a partly filled row is shorter than the answer and cannot match.
    if (sameLetters(word(), round_.answer)) {
        solved_ = true;
        return Move::Solved;
    }
    bool full = std::find(slots_.begin(), slots_.end(), 0) == slots_.end();
    return full ? Move::WrongWord : Move::Placed;
}

std::string OneWordRules::word() const {
    std::string out;
    for (char letter : slots_)
        if (letter != 0) out += letter;
    return out;
}

}  // namespace game
