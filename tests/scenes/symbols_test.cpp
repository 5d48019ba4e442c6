/*
 * Checks a puzzle of twelve tiles, first through the bare rules object and then through the scene
 * the player taps. The rules tests feed tap sequences to a fresh SymbolPairsRules and compare its
 * outcome, pair count and open tiles, with no scene or clock involved. The scene tests tap piece1
 * to piece12 and read a tile's state from its alpha, 0.01 when covered and 1 when uncovered. Tiles
 * answer only once the symbols are in the diary, so these tests add that entry before they expect
 * a tile to open. Time moves only by advance, which lets them check both sides of a delay.
 */
#include <algorithm>

#include "scenes/symbol_pairs_rules.h"
#include "tests/scenes/stonecave_fixture.h"

namespace {

using game::SymbolPairsRules;
using Outcome = SymbolPairsRules::Outcome;

}  // namespace

// The pairs are 1 and 11, 4 and 6, 5 and 12. Traced for {1, 4, 0, 1, 11}: 1 and 4 mismatch, 0
// covers both, then 1 and 11 match, which leaves the last outcome Match, one pair, and tiles 1 and
// 11 open.
TEST(SymbolPairsRulesTest, TableOfTries) {
    struct Case {
        std::string what;
        std::vector<int> taps;  // 0 stands for the cover after a mismatch
        // Outcome of the last real tap. A 0 in taps does not touch it, so {2, 3, 0} still expects
        // Mismatch although no tile is open any more.
        Outcome last;
        int pairs;
        std::vector<int> open;  // tiles uncovered afterwards
    };
    const Case cases[] = {
        {"cross pair", {1, 11}, Outcome::Match, 1, {1, 11}},
        {"spiral pair", {4, 6}, Outcome::Match, 1, {4, 6}},
        {"ladder pair, either order", {12, 5}, Outcome::Match, 1, {5, 12}},
        {"first tile of a try", {2}, Outcome::Uncovered, 0, {2}},
        {"the same tile twice starts over", {2, 2}, Outcome::Covered, 0, {}},
        {"a single never matches", {2, 3}, Outcome::Mismatch, 0, {2, 3}},
        {"taps wait while a mismatch shows", {2, 3, 1}, Outcome::Ignored, 0, {2, 3}},
        {"the cover clears the try", {2, 3, 0}, Outcome::Mismatch, 0, {}},
        {"after a mismatch the next try", {1, 4, 0, 1, 11}, Outcome::Match, 1, {1, 11}},
        {"a matched tile ignores taps", {1, 11, 11}, Outcome::Ignored, 1, {1, 11}},
        {"all pairs", {1, 11, 4, 6, 5, 12}, Outcome::AllPairs, 3, {1, 4, 5, 6, 11, 12}},
        {"nothing answers once done", {1, 11, 4, 6, 5, 12, 2}, Outcome::Ignored, 3, {1, 4, 5, 6, 11, 12}},
    };
    for (const auto& c : cases) {
        SymbolPairsRules rules;
        // A placeholder: each row has at least one tap other than 0, which overwrites it. A row
        // made of zeros alone would be compared with this value.
        Outcome last = Outcome::Ignored;
        for (int k : c.taps) {
            if (k == 0)
                rules.coverMismatch();
            else
                last = rules.tap(k);
        }
        EXPECT_EQ(last, c.last) << c.what;
        EXPECT_EQ(rules.pairsFound(), c.pairs) << c.what;
        // Goes over all the tiles, not just the listed ones, so a tile left open by mistake fails
        // the row as well.
        for (int k = 1; k <= SymbolPairsRules::kTiles; ++k) {
            bool open = std::find(c.open.begin(), c.open.end(), k) != c.open.end();
            EXPECT_EQ(rules.uncovered(k), open) << c.what << ", tile " << k;
        }
    }
}

// Tiles 1 and 11, a pair in the table above, carry the same symbol name, while tile 9, which is in
// no pair there, is named by its own number.
TEST(SymbolPairsRulesTest, SymbolsOfTheTwelveTiles) {
    EXPECT_EQ(SymbolPairsRules::symbolOf(1), "Cross A");
    EXPECT_EQ(SymbolPairsRules::symbolOf(11), "Cross A");
    EXPECT_EQ(SymbolPairsRules::symbolOf(6), "Spiral");
    EXPECT_EQ(SymbolPairsRules::symbolOf(5), "Ladder A");
    EXPECT_EQ(SymbolPairsRules::symbolOf(9), "Piece9");
}

class SymbolPuzzleTest : public LateIslandHarness {
protected:
    void flip(int k) { tap("piece" + std::to_string(k)); }
    // The lookup is dereferenced unchecked, so the puzzle scene has to be entered before this is
    // called.
    float alphaOf(int k) { return inScene("piece" + std::to_string(k))->alpha; }
    void withClue() { addDiary("Esoteric Symbols", "images/adventurebook/esotericsymbols.png"); }
};

TEST_F(SymbolPuzzleTest, WithoutTheSymbolsInTheDiaryEveryTileBeepsUntilTheyAreCopied) {
    enter("ancientpuzzlescene");
    flip(1);
    EXPECT_EQ(lastEffect(), "music/beep.mp3");
    EXPECT_EQ(info(), success("Buttons Locked"));
    EXPECT_FLOAT_EQ(alphaOf(1), 0.01f);
    // The entry is added while the scene is open, and the next tap already obeys it: the diary is
    // consulted again without entering anew.
    withClue();
    flip(1);
    EXPECT_FLOAT_EQ(alphaOf(1), 1.0f);
    EXPECT_EQ(lastEffect(), "music/click.mp3");
}

TEST_F(SymbolPuzzleTest, TilesLieHiddenInAFourByThreeGrid) {
    enter("ancientpuzzlescene");
    for (int k : {1, 4, 5, 12}) {
        auto tile = inScene("piece" + std::to_string(k));
        ASSERT_TRUE(tile);
        // Tiles count from 1, so k - 1 gives column and row, the row by integer division. Tile 12:
        // column 11 % 4 = 3 and row 11 / 4 = 2, so x = 244 + 306 = 550 and y = 130 + 220 = 350.
        EXPECT_FLOAT_EQ(tile->x, 244 + 102 * ((k - 1) % 4)) << k;
        EXPECT_FLOAT_EQ(tile->y, 130 + 110 * ((k - 1) / 4)) << k;
        EXPECT_FLOAT_EQ(tile->alpha, 0.01f);
        // At alpha 0.01 a covered tile can hardly be seen but must still take taps.
        EXPECT_TRUE(tile->takesTaps());
    }
}

TEST_F(SymbolPuzzleTest, MismatchShowsBothTilesForOneSecondBehindAGuard) {
    withClue();
    enter("ancientpuzzlescene");
    int vib = vibrations();
    flip(2);
    flip(7);
    EXPECT_EQ(vibrations(), vib + 1);
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_EQ(info(), success("Symbol Mismatch"));
    EXPECT_FLOAT_EQ(alphaOf(2), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(7), 1.0f);
    // Halfway through the second. The later 550 ms bring the total to 1050 ms, just past the
    // moment when both tiles are covered again.
    advance(500);
    // Emptied so that the message found below can only come from the next tap.
    e().log.clear();
    flip(1);  // swallowed by the guard
    EXPECT_TRUE(e().log.contains("touch protection"));
    EXPECT_FLOAT_EQ(alphaOf(1), 0.01f);
    advance(550);
    EXPECT_FLOAT_EQ(alphaOf(2), 0.01f);
    EXPECT_FLOAT_EQ(alphaOf(7), 0.01f);
    flip(1);
    flip(11);
    EXPECT_EQ(info(), success("Symbol Match"));
    EXPECT_FLOAT_EQ(alphaOf(1), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(11), 1.0f);
    EXPECT_FALSE(inScene("piece1")->takesTaps());
}

TEST_F(SymbolPuzzleTest, SameTileTwiceCoversItWithoutASound) {
    withClue();
    enter("ancientpuzzlescene");
    flip(3);
    // Taken after the first tap, whose own sound therefore does not count; any of the three sounds
    // on the second tap would raise the sum.
    int effects = plays("music/click.mp3") + plays("music/buzz.mp3") + plays("music/complete.mp3");
    flip(3);
    EXPECT_FLOAT_EQ(alphaOf(3), 0.01f);
    EXPECT_EQ(plays("music/click.mp3") + plays("music/buzz.mp3") + plays("music/complete.mp3"), effects);
}

TEST_F(SymbolPuzzleTest, ThirdPairOpensTheCaveDoorAtOnceAndReturnsTwoSecondsLater) {
    withClue();
    enter("ancientpuzzlescene");
    // Two whole pairs and the first half of the third, so the door has to be still closed here and
    // only tile 12 can open it.
    for (int k : {1, 11, 4, 6, 5}) flip(k);
    EXPECT_TRUE(hasRow("stonecavescene", "Close Door"));
    flip(12);
    EXPECT_FALSE(hasRow("stonecavescene", "Close Door"));
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(inScene("piece" + std::to_string(k))->takesTaps()) << k;
    advance(1900);
    EXPECT_EQ(screenName(), "ancientpuzzlescene");
    advance(500);
    EXPECT_EQ(screenName(), "stonecavescene");
    EXPECT_EQ(lastEffect(), "music/footstep.mp3");
    EXPECT_TRUE(shownInScene("Open Door"));
    EXPECT_FALSE(inScene("Close Door"));
}

TEST_F(SymbolPuzzleTest, LeavingForgetsPairsFoundButNotAnOpenedDoor) {
    withClue();
    enter("ancientpuzzlescene");
    for (int k : {1, 11, 4, 6}) flip(k);
    back();
    EXPECT_EQ(screenName(), "stonecavescene");
    enter("ancientpuzzlescene");
    for (int k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(alphaOf(k), 0.01f) << k;

    // All three found, then left at once: the door stays open and the return is dropped.
    for (int k : {1, 11, 4, 6, 5, 12}) flip(k);
    tap("downarrow");
    advance(300);
    enter("stonehousescene");
    // With the 300 ms above this goes well beyond the two seconds, so a return still pending would
    // have moved the player out of stonehousescene.
    advance(2500);
    EXPECT_EQ(screenName(), "stonehousescene");
    EXPECT_FALSE(hasRow("stonecavescene", "Close Door"));
}
