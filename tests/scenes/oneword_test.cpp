/*
 * Checks the word puzzle in two layers. The rules are tested alone: a tile number goes in, a Move
 * comes out, and the slots can be read back as a word. The scene tests then tap the drawn tiles
 * and follow the result into the store, which holds the solved rounds and so decides which round
 * opens next. A solving tap stores its round at once, while the next round or the return to the
 * stone house follows after a delay; several tests depend on that gap.
 */
#include <algorithm>
#include <functional>

#include "core/state_store.h"
#include "scenes/one_word_rules.h"
#include "tests/scenes/stonecave_fixture.h"

namespace {

using game::OneWordRules;
using Move = OneWordRules::Move;

// The tiles that spell a round's answer, in order, each tile used once.
std::vector<int> spelling(const game::WordRound& round) {
    std::vector<int> tiles;
    // Keeps a repeated letter from choosing the same tile twice: in "MYSTERY" the first Y takes
    // tile 11 and the second tile 12.
    std::vector<bool> used(OneWordRules::kTiles, false);
    for (char letter : round.answer) {
        for (int k = 1; k <= OneWordRules::kTiles; ++k) {
            // Tiles are numbered from 1 and letters from 0. A letter without a free tile adds
            // nothing, so the result comes out shorter than the answer, which the first test
            // checks for.
            if (!used[k - 1] && round.letters[k - 1] == letter) {
                used[k - 1] = true;
                tiles.push_back(k);
                break;
            }
        }
    }
    return tiles;
}

const game::WordRound& round(const std::string& name) {
    // roundNamed gives null for an unknown name, so this may be called just with the names of
    // existing rounds, "1" to "5".
    return *OneWordRules::roundNamed(name);
}

}  // namespace

TEST(OneWordRulesTest, EveryRoundCanBeSpelledFromItsTwelveTiles) {
    ASSERT_EQ(OneWordRules::rounds().size(), 5u);
    for (const auto& r : OneWordRules::rounds()) {
        EXPECT_EQ(r.letters.size(), 12u) << r.name;
        OneWordRules rules(r);
        auto tiles = spelling(r);
        ASSERT_EQ(tiles.size(), r.answer.size()) << r.name;
        // Starts as Ignored, so a round without any taps could not pass as solved.
        Move last = Move::Ignored;
        for (int k : tiles) last = rules.tapTile(k);
        EXPECT_EQ(last, Move::Solved) << r.name;
        EXPECT_EQ(rules.word(), r.answer);
    }
    EXPECT_EQ(OneWordRules::roundNamed("6"), nullptr);
}

TEST(OneWordRulesTest, TableOfMoves) {
    // Round 1, "MYSTERY" from "AMLSTGEHROYY": M is tile 2, Y tiles 11 and 12, S 4, T 5, E 7, R 9.
    struct Case {
        std::string what;
        std::vector<int> taps;
        Move last;
        std::string word;
        bool solved;
    };
    // In the mended case tiles 2, 11, 4, 5, 7, 9 spell MYSTER and tile 1 makes it MYSTERA, which
    // is wrong; tapping tile 1 again frees the seventh slot and tile 12 completes the word. Taking
    // tile 3 out of AMLSTGE gives AMSTGE, because word() skips the empty slot.
    const Case cases[] = {
        {"right word", {2, 11, 4, 5, 7, 9, 12}, Move::Solved, "MYSTERY", true},
        {"either Y fills either slot", {2, 12, 4, 5, 7, 9, 11}, Move::Solved, "MYSTERY", true},
        {"not complete yet", {2, 11, 4}, Move::Placed, "MYS", false},
        {"full and wrong", {1, 2, 3, 4, 5, 6, 7}, Move::WrongWord, "AMLSTGE", false},
        {"a tile in its row while all slots are full",
         {1, 2, 3, 4, 5, 6, 7, 8},
         Move::Ignored,
         "AMLSTGE",
         false},
        {"a placed tile always goes back", {1, 2, 3, 4, 5, 6, 7, 3}, Move::TakenBack, "AMSTGE", false},
        {"a gap adds nothing", {2, 11, 4, 11}, Move::TakenBack, "MS", false},
        {"the gap is filled first", {2, 11, 4, 11, 12}, Move::Placed, "MYS", false},
        {"wrong, then mended", {2, 11, 4, 5, 7, 9, 1, 1, 12}, Move::Solved, "MYSTERY", true},
        {"nothing answers once solved", {2, 11, 4, 5, 7, 9, 12, 2}, Move::Ignored, "MYSTERY", true},
        {"no such tile", {13}, Move::Ignored, "", false},
    };
    for (const auto& c : cases) {
        // A fresh board for each case, so no tiles are left over from the one before.
        OneWordRules rules(round("1"));
        Move last = Move::Ignored;
        for (int k : c.taps) last = rules.tapTile(k);
        EXPECT_EQ(last, c.last) << c.what;
        EXPECT_EQ(rules.word(), c.word) << c.what;
        EXPECT_EQ(rules.solved(), c.solved) << c.what;
    }
}

TEST(OneWordRulesTest, TakenBackTileLeavesItsSlotForTheNextTile) {
    OneWordRules rules(round("1"));
    rules.tapTile(2);
    rules.tapTile(11);
    rules.tapTile(4);
    rules.tapTile(11);
    // Zero stands for nothing in both directions: the tile is in no slot, and the slot holds no
    // letter.
    EXPECT_EQ(rules.slotOf(11), 0);
    EXPECT_EQ(rules.letterIn(2), 0);
    rules.tapTile(1);
    // The A goes into the gap at slot 2 and not into slot 4, the next one never used; the S stays
    // in slot 3, so letters do not move up when one is taken back.
    EXPECT_EQ(rules.slotOf(1), 2);
    EXPECT_EQ(rules.letterIn(2), 'A');
    EXPECT_EQ(rules.slotOf(4), 3);
}

class OneWordSceneTest : public LateIslandHarness {
protected:
    // Marks rounds 1 to the given number as solved, as if played earlier; 0 changes nothing. It
    // must run before the scene is entered, which picks its round from the store.
    void solveStored(int rounds) {
        for (int r = 1; r <= rounds; ++r) g().store->updateOneWord4Images(std::to_string(r), "True");
    }
    // The first unsolved round, or "" once all five are solved.
    std::string nextRound() {
        auto open = g().store->selectOneWord();
        return open.empty() ? std::string() : open.front().puzzleName;
    }
    void tapTiles(const std::vector<int>& tiles) {
        for (int k : tiles) tap("tile" + std::to_string(k));
    }
    std::string shownRound() {
        auto p = std::dynamic_pointer_cast<eng::Image>(inScene("picture1"));
        if (!p) return "";
        const std::string& path = p->path();  // ".../puzzles/N/1.jpg"
        // The last seven characters are "N/1.jpg", so the first of them is the round. This holds
        // while round names have a single digit.
        return path.substr(path.size() - 7, 1);
    }
    bool houseOpen() {
        // Both rows must be gone; one alone does not count as open.
        return !hasRow("stonehousescene", "Stone Maze") && !hasRow("stonehousescene", "Close Door");
    }
};

TEST_F(OneWordSceneTest, RoundsTable) {
    const auto& wrongTexts = g().getClass->data().errorMessagesForOneWord;
    struct Case {
        std::string what;
        int storedBefore;
        // A function and not a list, so the tiles are worked out when the case runs.
        std::function<std::vector<int>()> taps;
        std::string nextAfter;   // the first unsolved round once the taps are done
        bool wrongText;          // one of the four wrong-word texts shows
        std::string successKey;  // else this success text shows ("" for none)
        int vibrations;
        std::string screenLater;  // 1100 ms after the last tap
        std::string roundLater;   // the round then shown ("" when not in the puzzle)
        bool houseOpen;
    };
    // The last case taps nothing: with five rounds stored, entering is enough to open the house
    // and end up there. In the case before it, the fifth solving tap does the same.
    const Case cases[] = {
        {"right word", 0, [] { return spelling(round("1")); }, "2", false, "Word Solved 1", 0, "onewordscene",
         "2", false},
        {"wrong word", 0, [] { return std::vector<int>{1, 2, 3, 4, 5, 6, 7}; }, "1", true, "", 1,
         "onewordscene", "1", false},
        {"round 3 after two solved", 2, [] { return spelling(round("3")); }, "4", false, "Word Solved 3", 0,
         "onewordscene", "4", false},
        {"the fifth round ends the puzzle", 4, [] { return spelling(round("5")); }, "", false,
         "Word Solved 5", 0, "stonehousescene", "", true},
        {"no round left", 5, [] { return std::vector<int>{}; }, "", false, "", 0, "stonehousescene", "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so it is cleared first; otherwise rounds solved by an earlier
        // case would add to storedBefore.
        g().store->resetAllProgress();
        solveStored(c.storedBefore);
        enter("onewordscene");
        // Sounds and vibrations add up over the cases, so each is measured from here.
        int vib = vibrations();
        int beeps = plays("music/beep.mp3");
        int completes = plays("music/complete.mp3");
        tapTiles(c.taps());
        // Read before any time passes: the round is stored by the solving tap itself, not by the
        // later change of screen.
        EXPECT_EQ(nextRound(), c.nextAfter);
        if (c.wrongText) {
            // Any of the wrong-word texts will do, so the check is for membership and not for one
            // fixed text.
            EXPECT_NE(std::find(wrongTexts.begin(), wrongTexts.end(), info()), wrongTexts.end()) << info();
            EXPECT_EQ(plays("music/beep.mp3"), beeps + 1);
        }
        if (!c.successKey.empty()) {
            EXPECT_EQ(info(), success(c.successKey));
            EXPECT_EQ(plays("music/complete.mp3"), completes + 1);
        }
        EXPECT_EQ(vibrations() - vib, c.vibrations);
        // The rows of the house go at the solving tap, before the return.
        EXPECT_EQ(houseOpen(), c.houseOpen);
        // Long enough for the delayed step: the next round after a right word, or the stone house
        // after the fifth. A wrong word leaves the same round up.
        advance(1100);
        EXPECT_EQ(screenName(), c.screenLater);
        if (!c.roundLater.empty()) {
            EXPECT_EQ(shownRound(), c.roundLater);
        }
    }
}

TEST_F(OneWordSceneTest, ProgressTextNamesTheRoundOfFive) {
    // Fixes the text itself, so that the check after play does not merely compare the language
    // pack with itself.
    EXPECT_EQ(success("Word Solved 4"), "Puzzle Solved 4 Of 5");
    solveStored(3);
    enter("onewordscene");
    tapTiles(spelling(round("4")));
    EXPECT_EQ(info(), "Puzzle Solved 4 Of 5");
}

TEST_F(OneWordSceneTest, AfterTheRightWordTheTilesDoNothingUntilTheNextRound) {
    enter("onewordscene");
    tapTiles(spelling(round("1")));
    // Tile 1, an A, is not part of "MYSTERY" and still lies at home, while tile 2 sits in the
    // first slot; tapping both covers placing and taking back.
    auto tile = inScene("tile1");
    ASSERT_TRUE(tile);
    float x = tile->x;
    int clicks = plays("music/colorclick.mp3");
    tapAt(x, tile->y);
    tapAt(inScene("tile2")->x, inScene("tile2")->y);
    EXPECT_EQ(tile->x, x);
    EXPECT_EQ(plays("music/colorclick.mp3"), clicks);
    advance(1100);
    EXPECT_EQ(shownRound(), "2");
}

TEST_F(OneWordSceneTest, TilesFillSlotsFromTheLeftAndGoBackHome) {
    enter("onewordscene");
    auto tile = inScene("tile11");
    auto letter = inScene("letter11");
    ASSERT_TRUE(tile && letter);
    const float homeX = tile->x, homeY = tile->y;
    // Tile 11 is the fifth in the second row of six, so four steps of 45 from 440 plus 20 give
    // 640.
    EXPECT_FLOAT_EQ(homeX, 440 + 45 * 4 + 20);
    EXPECT_FLOAT_EQ(homeY, 360);
    tap("tile2");
    tap("tile11");
    EXPECT_FLOAT_EQ(tile->x, 506);  // slot 2's centre
    EXPECT_FLOAT_EQ(tile->y, 160);
    // The letter is a separate object that has to travel with its tile, here 2 to the right of and
    // 2 below its centre.
    EXPECT_FLOAT_EQ(letter->x, 508);
    EXPECT_FLOAT_EQ(letter->y, 162);
    tap("tile11");
    EXPECT_FLOAT_EQ(tile->x, homeX);
    EXPECT_FLOAT_EQ(tile->y, homeY);
    EXPECT_EQ(lastEffect(), "music/colorclick.mp3");
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(inScene("slot" + std::to_string(i))) << i;
    // The number of slots follows the answer: seven for "MYSTERY" and no eighth.
    EXPECT_FALSE(inScene("slot8"));
}

TEST_F(OneWordSceneTest, LeavingMidRoundShowsTheSameRoundEmptyAndDropsAPendingReturn) {
    solveStored(2);
    enter("onewordscene");
    // Two tiles are placed but no word is finished, so nothing is stored; on return round 3 is up
    // again and tile 2 is back at its home height of 310.
    tapTiles({2, 6});
    back();
    EXPECT_EQ(screenName(), "stonehousescene");
    enter("onewordscene");
    EXPECT_EQ(shownRound(), "3");
    EXPECT_FLOAT_EQ(inScene("tile2")->y, 310);

    // Solved and left at once: the round is kept, and the player stays where they went.
    tapTiles(spelling(round("3")));
    tap("downarrow");
    // Outlasts the delay after a right word, so a return or next round still pending would show
    // itself by moving the player.
    advance(1500);
    EXPECT_EQ(screenName(), "stonehousescene");
    EXPECT_EQ(nextRound(), "4");
}

TEST_F(OneWordSceneTest, PicturesSitInAGridAndOneZoomsOverItWhileTilesStayLive) {
    enter("onewordscene");
    auto p1 = std::dynamic_pointer_cast<eng::Image>(inScene("picture1"));
    auto p4 = std::dynamic_pointer_cast<eng::Image>(inScene("picture4"));
    ASSERT_TRUE(p1 && p4);
    EXPECT_FLOAT_EQ(p1->x, 190);
    EXPECT_FLOAT_EQ(p1->y, 171);
    EXPECT_FLOAT_EQ(p4->x, 340);
    EXPECT_FLOAT_EQ(p4->y, 321);
    tap("picture4");
    // The enlarged picture is centred on the grid: 265 is midway between 190 and 340, and 246
    // between 171 and 321. Its width of 290 reaches from the left edge of picture 1, at 120, to
    // the right edge of picture 4, at 410.
    EXPECT_FLOAT_EQ(p4->x, 265);
    EXPECT_FLOAT_EQ(p4->y, 246);
    EXPECT_FLOAT_EQ(p4->width(), 290);
    tap("tile2");
    EXPECT_FLOAT_EQ(inScene("tile2")->x, 460);
    // The enlarged picture takes this tap and shrinks back; picture 1 must not grow from the same
    // tap.
    tapAt(190, 171);  // where picture 1 lies, under the enlarged one
    EXPECT_FLOAT_EQ(p4->x, 340);
    EXPECT_FLOAT_EQ(p4->width(), 140);
    EXPECT_FLOAT_EQ(p1->width(), 140);
}

// The carved frame round the slots is as wide as the round's word: a margin past its first and
// its last slot.
TEST_F(OneWordSceneTest, TheSlotFrameIsAsWideAsTheWord) {
    // With 0 to 4 rounds stored the scene opens rounds 1 to 5 in turn, so the frame is measured
    // for every word.
    for (int solved = 0; solved < 5; ++solved) {
        solveStored(solved);
        enter("onewordscene");
        const std::string name = shownRound();
        SCOPED_TRACE(name);
        auto frame = inScene("wordFrame");
        auto first = inScene("slot1");
        auto last = inScene("slot" + std::to_string(round(name).answer.size()));
        ASSERT_TRUE(frame && first && last);
        // An object's x marks its anchor, not its edge: one 140 wide, anchored at its middle and
        // placed at 190, starts at 120.
        auto left = [](const eng::DisplayObject& o) { return o.x - o.width() * o.anchorX; };
        auto right = [&](const eng::DisplayObject& o) { return left(o) + o.width(); };
        EXPECT_FLOAT_EQ(left(*first) - left(*frame), 8);
        EXPECT_FLOAT_EQ(right(*frame) - right(*last), 8);
        // The frame lies round the slots and must let taps through to the tiles placed there.
        EXPECT_FALSE(frame->takesTaps());
    }
}

TEST_F(OneWordSceneTest, CaptionOnlyOffEnglish) {
    enter("onewordscene");
    EXPECT_FALSE(inScene("oneWordCaption"));
    // The language name and its pack are set together, and before entering, since the caption is
    // made while the scene is built.
    g().language = "french";
    g().getClass = &g().languages.pack("french");
    enter("onewordscene");
    auto caption = std::dynamic_pointer_cast<eng::Text>(inScene("oneWordCaption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), g().getClass->getOneWord());
    EXPECT_FLOAT_EQ(caption->xScale, 1.4f);
}
