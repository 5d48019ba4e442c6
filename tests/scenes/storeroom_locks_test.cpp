/*
 * Tests the store room's two locks at two levels. The rule classes for the animal dials and the
 * colour code are first run alone through tables of moves; then the mid box and wall box scenes
 * are played through the harness. In both locks the right combination counts only with its clue in
 * the diary. The scene records a solution at the solving tap but shows the opening about a second
 * later, so several tests act or leave inside that gap.
 */
#include "core/box_catalogue.h"
#include "scenes/animal_dial_rules.h"
#include "scenes/colour_code_rules.h"
#include "tests/scenes/scene_harness.h"

// ---- The animal dials on their own

TEST(StoreRoomAnimalDialRulesTest, MovesAndWhatTheyLeave) {
    // Counters start at 1 and run 1, 2, 3, 0, then 1 again. The answer {0, 2, 3} therefore takes
    // three turns of dial 1, one of dial 2 and two of dial 3, six in all, which makes index 5 the
    // solving turn when none is wasted. In the wrong-then-right case dial 2 needs five turns, 2,
    // 3, 0, 1, 2, and the last turn of dial 3 solves at index 9.
    struct Case {
        const char* name;
        bool clue;
        std::vector<int> turns;
        std::array<int, 3> counters;
        int solvedAt;  // index of the solving turn, -1 for none
    };
    const Case cases[] = {
        {"the answer without the clue", false, {1, 1, 1, 2, 3, 3}, {0, 2, 3}, -1},
        {"the answer with the clue", true, {1, 1, 1, 2, 3, 3}, {0, 2, 3}, 5},
        {"any order", true, {3, 1, 2, 1, 3, 1}, {0, 2, 3}, 5},
        {"past the fourth animal comes the first", true, {1, 1, 1, 1}, {1, 1, 1}, -1},
        {"wrong, then round again to the answer", true, {2, 2, 1, 1, 1, 2, 2, 2, 3, 3}, {0, 2, 3}, 9},
        {"turns after the solution are refused", true, {1, 1, 1, 2, 3, 3, 1, 2}, {0, 2, 3}, 5},
        {"no such dial", true, {0, 4}, {1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::AnimalDialRules dials;
        int solvedAt = -1;
        for (size_t i = 0; i < c.turns.size(); ++i) {
            auto turn = dials.turn(c.turns[i], c.clue);
            if (turn.solved) {
                // Fails if a second turn also reports the solution.
                EXPECT_EQ(solvedAt, -1);
                solvedAt = int(i);
            }
            // A refused turn reports animal 0, which is no picture, and leaves the counters as
            // they were at the solution.
            if (solvedAt >= 0 && int(i) > solvedAt) {
                EXPECT_EQ(turn.animal, 0);
            }
        }
        EXPECT_EQ(solvedAt, c.solvedAt);
        EXPECT_EQ(dials.solved(), c.solvedAt >= 0);
        // Dials are numbered from 1, the expected counters from index 0.
        for (int d = 1; d <= 3; ++d) EXPECT_EQ(dials.counter(d), c.counters[d - 1]) << "dial " << d;
    }
}

TEST(StoreRoomAnimalDialRulesTest, ADialShowsTheFourAnimalsInTurn) {
    game::AnimalDialRules dials;
    std::vector<int> shown;
    // turn() reports the animal on show after the move, so the first call gives 2 and not 1. The
    // fourth wraps to 1 and the fifth gives 2 again.
    for (int i = 0; i < 5; ++i) shown.push_back(dials.turn(2, false).animal);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 1, 2}));
}

// ---- The colour code on its own

TEST(StoreRoomColourCodeRulesTest, MovesAndWhatTheyStore) {
    // Each tap raises one digit by 1, and 9 goes to 0. With the clue every accepted tap asks for a
    // save, the solving one included: from 8 6 2, ten taps on digit 1 bring it round to 8 and one
    // on digit 3 makes 8 6 3, giving 11 saves and a solution at index 10. Without the clue the
    // same digits neither save nor open. Start digits are clamped, so 12 becomes 9 and -3 becomes
    // 0.
    struct Case {
        const char* name;
        game::ColourCodeRules::Digits start;
        bool clue;
        std::vector<int> taps;
        game::ColourCodeRules::Digits digits;
        int stores;    // taps that ask for the digits to be saved
        int solvedAt;  // index of the solving tap, -1 for none
    };
    const Case cases[] = {
        {"9 wraps to 0", {9, 0, 0}, false, {1}, {0, 0, 0}, 0, -1},
        {"each digit counts alone", {0, 0, 0}, false, {2, 3, 3}, {0, 1, 2}, 0, -1},
        {"8 6 3 without the clue opens nothing", {7, 6, 3}, false, {1}, {8, 6, 3}, 0, -1},
        {"with the clue every tap stores", {0, 0, 0}, true, {1, 2, 3}, {1, 1, 1}, 3, -1},
        {"8 6 3 with the clue opens", {7, 6, 3}, true, {1}, {8, 6, 3}, 1, 0},
        {"wrong, then round again", {8, 6, 2}, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, {8, 6, 3}, 11, 10},
        {"taps after the solution are refused", {8, 6, 2}, true, {3, 1, 2}, {8, 6, 3}, 1, 0},
        {"stored digits out of range are clamped", {12, -3, 3}, false, {}, {9, 0, 3}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ColourCodeRules code(c.start);
        int stores = 0, solvedAt = -1;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            auto tap = code.tap(c.taps[i], c.clue);
            // The flag adds 1 when the tap asks for a save and 0 otherwise.
            stores += tap.store;
            if (tap.solved) solvedAt = int(i);
            if (solvedAt >= 0 && int(i) > solvedAt) {
                EXPECT_FALSE(tap.taken);
            }
        }
        EXPECT_EQ(code.digits(), c.digits);
        EXPECT_EQ(stores, c.stores);
        EXPECT_EQ(solvedAt, c.solvedAt);
    }
}

// ---- The scenes

class StoreRoomLockTest : public SceneHarness {
protected:
    // The cast is unchecked, so an object named dial1 to dial3 has to be an eng::Image. A dial
    // that is gone gives an empty path instead of a crash.
    std::string dialImage(int dial) {
        auto picture = std::static_pointer_cast<eng::Image>(inScene("dial" + std::to_string(dial)));
        return picture ? picture->path() : std::string();
    }
    void turn(int dial, int times) {
        for (int i = 0; i < times; ++i) tap("dial" + std::to_string(dial));
    }
    // Reads the panel as the player sees it. A digit that is missing or cannot be touched becomes
    // "-", so a hidden panel reads "---" and can't be confused with "000".
    std::string digits() {
        std::string shown;
        for (int i = 1; i <= 3; ++i) {
            auto text = std::static_pointer_cast<eng::Text>(inScene("digit" + std::to_string(i)));
            shown += text && eng::hitTestable(*text) ? text->text() : "-";
        }
        return shown;
    }
    void press(int digit, int times = 1) {
        for (int i = 0; i < times; ++i) tap("val" + std::to_string(digit));
    }
    // Writes the saved digits directly, so call it before entering the scene that is to show them.
    void storeDigits(int a, int b, int c) {
        game::writeBox(g().boxes, "wallColorScene",
                       {{"no1", std::to_string(a)}, {"no2", std::to_string(b)}, {"no3", std::to_string(c)}});
    }
    // Reads what is saved, which may differ from digits(): without the clue a tap changes the
    // panel but not the box.
    std::string storedDigits() {
        std::string s;
        for (const char* key : {"no1", "no2", "no3"})
            s += std::to_string(game::readBoxDigit(g().boxes, "wallColorScene", key));
        return s;
    }
};

TEST_F(StoreRoomLockTest, MidBoxDialsStartAtTheFirstAnimalOnEveryVisit) {
    enter("midboxscene");
    EXPECT_FALSE(shownInScene("Flower Base"));
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(dialImage(d), "images/objects/store/animals/animal1.png");
    EXPECT_FLOAT_EQ(inScene("dial1")->x, 244);
    EXPECT_FLOAT_EQ(inScene("dial3")->x, 482);
    turn(1, 2);
    EXPECT_EQ(dialImage(1), "images/objects/store/animals/animal3.png");
    EXPECT_EQ(lastEffect(), "music/animal3.mp3");
    turn(1, 2);
    EXPECT_EQ(dialImage(1), "images/objects/store/animals/animal1.png");
    // Together these turns bring the counters to the answer 0, 2, 3, as dial 1 is back at its
    // first animal after four turns.
    turn(1, 3);
    turn(2, 1);
    turn(3, 2);  // the answer, but the diary lacks the clue
    // Longer than the second an opening takes, so a wrongly started one would have shown by now.
    advance(1500);
    EXPECT_EQ(status("midboxscene"), "");
    EXPECT_TRUE(hasRow("midboxscene", "Mid Box Scene"));
    enter("midboxscene");
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(dialImage(d), "images/objects/store/animals/animal1.png");
}

TEST_F(StoreRoomLockTest, MidBoxSolvingTapRecordsTheOpeningAndLocksTheDials) {
    addDiary("Magic Ball");
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    enter("midboxscene");
    select("Golden Cube");  // a dial turns with an item selected, and the selection stays
    turn(2, 1);
    EXPECT_TRUE(g().activeSlot);
    g().hud->closeInventory();
    advance(600);
    turn(3, 2);
    // The third turn of dial 1 completes the answer. Status and row change at once, while the
    // pictures wait for the second to pass.
    turn(1, 3);
    EXPECT_EQ(lastEffect(), "music/complete.mp3");
    EXPECT_EQ(status("midboxscene"), "completed");
    EXPECT_FALSE(hasRow("midboxscene", "Mid Box Scene"));
    // A fourth turn of dial 1 would bring back the first animal and its sound, so both the picture
    // and this count would betray a dial that is not locked.
    int animals = plays("music/animal1.mp3");
    tapAt(244, 291);
    EXPECT_EQ(dialImage(1), "images/objects/store/animals/animal4.png");
    EXPECT_EQ(plays("music/animal1.mp3"), animals);
    EXPECT_FALSE(inScene("midboxopen"));
    advance(1000);
    EXPECT_FALSE(inScene("dial1"));
    EXPECT_FALSE(inScene("roundball"));
    EXPECT_FALSE(shownInScene("Mid Box Scene"));
    EXPECT_TRUE(shownInScene("midboxopen"));
    EXPECT_TRUE(shownInScene("Flower Base"));
    EXPECT_EQ(lastEffect(), "music/boxopen.mp3");
    EXPECT_EQ(info(), "The Wooden Box Opens With The Correct Sequence");
    tap("Flower Base");
    EXPECT_TRUE(hasItem("Flower Base"));
    // Taking the prize is what removes the box from the store room; solving the dials just changes
    // the status and the scene's own row.
    EXPECT_FALSE(hasRow("storeroomscene", "Mid Box"));
    enter("storeroomscene");
    EXPECT_FALSE(inScene("Mid Box"));
    EXPECT_TRUE(shownInScene("storemidopen"));
}

// The delayed opening has to survive a change of screen. Its text appears over the store room,
// whose overlay is already right because the status was stored at the solving tap.
TEST_F(StoreRoomLockTest, MidBoxLeftDuringTheSecondStillOpensAndShowsTheBoxNextTime) {
    addDiary("Magic Ball");
    enter("midboxscene");
    turn(1, 3);
    turn(2, 1);
    turn(3, 2);
    tap("downarrow");
    advance(1100);
    EXPECT_EQ(screenName(), "storeroomscene");
    EXPECT_EQ(info(), "The Wooden Box Opens With The Correct Sequence");
    EXPECT_TRUE(shownInScene("storemidopen"));
    enter("midboxscene");
    EXPECT_FALSE(inScene("dial1"));
    EXPECT_TRUE(shownInScene("midboxopen"));
    EXPECT_TRUE(shownInScene("Flower Base"));
}

TEST_F(StoreRoomLockTest, SharpKnifeCutsTheStringAndUncoversTheCodePanel) {
    give("Sharp Knife", "images/objects/kitchen/knife.png");
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    enter("wallboxscene");
    EXPECT_FALSE(inScene("colorPanel"));
    // One pair has the right item on the wrong object, the other the wrong item on the right
    // object. Both must buzz and leave the knife in the inventory.
    for (auto [item, object] :
         {std::pair{"Sharp Knife", "Wall Box Scene"}, std::pair{"Golden Cube", "Panel Box"}}) {
        select(item);
        tap(object);
        EXPECT_EQ(lastEffect(), "music/buzz.mp3") << item << " on " << object;
        g().hud->closeInventory();
        advance(600);
    }
    EXPECT_TRUE(hasItem("Sharp Knife"));
    select("Sharp Knife");
    tap("Panel Box");
    EXPECT_FALSE(hasItem("Sharp Knife"));
    EXPECT_FALSE(hasRow("wallboxscene", "Panel Box"));
    EXPECT_EQ(status("wallboxscene"), "PlankOpen");
    EXPECT_FALSE(shownInScene("Panel Box"));
    EXPECT_TRUE(shownInScene("wallboxplankopen"));
    EXPECT_EQ(lastEffect(), "music/ropecut.mp3");
    EXPECT_EQ(info(), "You Cut The String With A Knife");
    // With nothing saved yet the panel starts from zeros.
    EXPECT_EQ(digits(), "000");
    EXPECT_FLOAT_EQ(inScene("val2")->x, 399 + 19);
    enter("storeroomscene");
    EXPECT_TRUE(shownInScene("storeplankopen"));
}

// Runs the same panel without the clue and then with it. First 7 6 3 becomes 8 6 3 on screen while
// the box keeps 763, so the next visit starts from 763 again. Once the clue is there, three taps
// take the middle digit from 6 to 9 and 793 is kept.
TEST_F(StoreRoomLockTest, DigitsAreKeptOnlyOnceTheColourClueIsInTheDiary) {
    g().store->createStatus("wallboxscene", "PlankOpen");
    storeDigits(7, 6, 3);
    enter("wallboxscene");
    EXPECT_EQ(digits(), "763");
    press(1);  // 8 6 3 without the clue
    EXPECT_EQ(digits(), "863");
    EXPECT_EQ(storedDigits(), "763");
    advance(1500);
    EXPECT_EQ(status("wallboxscene"), "PlankOpen");
    enter("wallboxscene");
    EXPECT_EQ(digits(), "763");

    // The diary entry is added with the scene already open, so the clue has to be looked up at the
    // tap and not just on entry.
    addDiary("Color Codes");
    press(2, 3);
    EXPECT_EQ(digits(), "793");
    EXPECT_EQ(storedDigits(), "793");
    enter("wallboxscene");
    EXPECT_EQ(digits(), "793");
}

TEST_F(StoreRoomLockTest, TheCodeOpensTheCabinetAndItsButtonOpensTheLongCabin) {
    g().store->createStatus("wallboxscene", "PlankOpen");
    addDiary("Color Codes");
    storeDigits(7, 6, 3);
    enter("wallboxscene");
    // Raises 7 to 8 and so solves the code. The digits and the status "completedR" are stored at
    // this tap, before the cabinet is seen to open.
    press(1);
    EXPECT_EQ(storedDigits(), "863");
    EXPECT_EQ(status("wallboxscene"), "completedR");
    EXPECT_FALSE(hasRow("wallboxscene", "Wall Box Scene"));
    EXPECT_FALSE(shownInScene("Wall Box Scene"));
    int clicks = plays("music/colorclick.mp3");
    // Taps the second digit by position inside the waiting second; neither the digit nor the click
    // count may change.
    tapAt(399 + 19, 212 + 24);
    EXPECT_EQ(digits(), "863");
    EXPECT_EQ(plays("music/colorclick.mp3"), clicks);
    EXPECT_FALSE(inScene("btnred"));
    advance(1000);
    EXPECT_EQ(lastEffect(), "music/cabinopen.mp3");
    EXPECT_TRUE(shownInScene("opencabin"));
    EXPECT_FALSE(inScene("colorPanel"));
    ASSERT_TRUE(shownInScene("btnred"));

    // Entering now shows the open cabinet and the red button at once.
    enter("wallboxscene");
    EXPECT_TRUE(shownInScene("opencabin"));
    EXPECT_FALSE(inScene("colorPanel"));
    tap("btnred");
    // The flag is set by the button and cleared when the store room comes up, where it brings the
    // text about the backyard a little later.
    EXPECT_TRUE(g().cabinOpen);
    EXPECT_FALSE(inScene("btnred"));
    EXPECT_TRUE(shownInScene("btngreenon"));
    EXPECT_EQ(lastEffect(), "music/click.mp3");
    EXPECT_FALSE(hasRow("storeroomscene", "Wall Box"));
    EXPECT_FALSE(hasRow("storeroomscene", "Long Cabin"));
    EXPECT_EQ(status("longcabinscene"), "completed");
    EXPECT_EQ(status("wallboxscene"), "completedG");
    // These two steps bracket the automatic return: it must come later than 1900 and no later than
    // 2100 after the button.
    advance(1900);
    EXPECT_EQ(screenName(), "wallboxscene");
    advance(200);
    EXPECT_EQ(screenName(), "storeroomscene");
    EXPECT_FALSE(g().cabinOpen);
    advance(800);
    EXPECT_EQ(info(), "This Seems To Be The Way To The Backyard");
    EXPECT_TRUE(shownInScene("storecabinopeng"));
    EXPECT_TRUE(shownInScene("longcabinopen"));
}

TEST_F(StoreRoomLockTest, LeavingBeforeTheCabinetOpensStillSoundsAndKeepsTheRedButton) {
    g().store->createStatus("wallboxscene", "PlankOpen");
    addDiary("Color Codes");
    storeDigits(8, 6, 2);
    enter("wallboxscene");
    press(3);
    tap("downarrow");
    // Counted after leaving, so the extra sound can come just from the opening that was still
    // pending.
    int cabinSounds = plays("music/cabinopen.mp3");
    advance(1100);
    EXPECT_EQ(screenName(), "storeroomscene");
    EXPECT_EQ(plays("music/cabinopen.mp3"), cabinSounds + 1);
    EXPECT_TRUE(shownInScene("storecabinopenr"));
    enter("wallboxscene");
    EXPECT_TRUE(shownInScene("btnred"));
}

TEST_F(StoreRoomLockTest, TheReturnAfterTheButtonIsDroppedOnceThePlayerHasLeft) {
    g().store->createStatus("wallboxscene", "completedR");
    enter("wallboxscene");
    tap("btnred");
    tap("downarrow");
    advance(500);
    EXPECT_EQ(screenName(), "storeroomscene");
    // Moves on to a third scene before the return is due. If the pending return were not dropped,
    // it would pull the player back to the store room.
    ASSERT_TRUE(e().scenes.show("midboxscene", eng::Effect::None));
    advance(2000);
    EXPECT_EQ(screenName(), "midboxscene");
}
