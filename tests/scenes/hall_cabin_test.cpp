/*
 * Checks the cabin's six-button lock twice: as bare rules fed with presses or stored words, and in
 * the running scene, where the states appear as marks and are kept in a box. A press toggles one
 * button, and the lock is open while 1, 3, 4 and 5 are down and 2 and 6 are up, in whatever order
 * that came about. In the scene, the Code Box gives access to the buttons only once the diary
 * holds the Cabin Code page. The solving press stores the result at once, and the open cabin with
 * its statue follows 100 ms later.
 */
#include "scenes/cabin_pattern_rules.h"
#include "tests/scenes/hall_harness.h"

using game::CabinPatternRules;

TEST(HallCabinPatternRules, PressSequencesAndWhetherTheyOpen) {
    struct Case {
        std::vector<int> presses;
        bool open;
        // Index 0 belongs to button 1 and index 5 to button 6.
        std::array<std::string, 6> words;
    };
    // The rules look at the present state and remember no success: 1, 3, 4, 5 opens, and a second
    // 5 shuts it again. All six down is shut until 2 and 6 are pressed once more. Numbers outside
    // 1 to 6, such as 0 and 7, change nothing.
    const Case cases[] = {
        {{}, false, {"No", "No", "No", "No", "No", "No"}},
        {{1, 3, 4, 5}, true, {"Yes", "No", "Yes", "Yes", "Yes", "No"}},
        {{5, 4, 3, 1}, true, {"Yes", "No", "Yes", "Yes", "Yes", "No"}},
        {{1, 3, 4}, false, {"Yes", "No", "Yes", "Yes", "No", "No"}},
        {{1, 1}, false, {"No", "No", "No", "No", "No", "No"}},
        {{1, 3, 4, 5, 5}, false, {"Yes", "No", "Yes", "Yes", "No", "No"}},
        {{1, 2, 3, 4, 5, 6}, false, {"Yes", "Yes", "Yes", "Yes", "Yes", "Yes"}},
        {{1, 2, 3, 4, 5, 6, 2, 6}, true, {"Yes", "No", "Yes", "Yes", "Yes", "No"}},
        {{0, 7, 1, 3, 4, 5}, true, {"Yes", "No", "Yes", "Yes", "Yes", "No"}},
    };
    for (const Case& c : cases) {
        CabinPatternRules rules;
        for (int n : c.presses) rules.press(n);
        EXPECT_EQ(rules.open(), c.open) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(rules.words(), c.words) << ::testing::PrintToString(c.presses);
    }
}

TEST(HallCabinPatternRules, StoredWordsOtherThanYesReadAsReleased) {
    EXPECT_TRUE(CabinPatternRules::fromWords({"Yes", "No", "Yes", "Yes", "Yes", "No"}).open());
    // The match is exact: the lower-case "yes" leaves button 5 released, so the pattern lacks one
    // button and stays shut.
    EXPECT_FALSE(CabinPatternRules::fromWords({"Yes", "", "Yes", "Yes", "yes", "No"}).open());
    auto rules = CabinPatternRules::fromWords({"Yes", "garbage", "", "No", "Yes", "YES"});
    // Unknown words come back as "No", so writing the rules out again leaves plain Yes and No.
    EXPECT_EQ(rules.words(), (std::array<std::string, 6>{"Yes", "No", "No", "No", "Yes", "No"}));
}

class HallCabinTest : public HouseHarness {
protected:
    // Reads the saved words in button order, ready to compare with what the rules' words() would
    // give.
    std::array<std::string, 6> stored() {
        std::array<std::string, 6> words;
        for (int i = 0; i < 6; ++i) words[i] = box("cabinscene", CabinPatternRules::kKeys[i]);
        return words;
    }
    // Each press adds 20 ms. Two single presses in a row therefore add 40 ms and stay within the
    // 100 ms between solving and the cabin opening.
    void press(std::initializer_list<int> buttons) {
        for (int n : buttons) {
            tap("cabinbtn" + std::to_string(n));
            advance(20);
        }
    }
    bool marked(int n) { return shownInScene("cabinmark" + std::to_string(n)); }
};

TEST_F(HallCabinTest, WithoutTheClueTheCodeBoxOnlyTellsThatTheCabinIsLocked) {
    enter("cabinscene");
    EXPECT_FALSE(shown("Owl Statue"));
    // Tapped twice to show that repeating it does not bring up the buttons either.
    for (int k = 0; k < 2; ++k) {
        tap("Code Box");
        EXPECT_EQ(info(), line("langHallScene", "Cabin Scene"));
        // The tap went on to the cabin beneath, whose sound cut the click.
        EXPECT_EQ(lastEffect(), "music/cabinlocked.mp3");
        EXPECT_FALSE(inScene("cabinbtn1"));
    }
    give("Roses", "images/objects/welljungle/roses.png");
    select("Roses");
    int vibrations = e().fakeDevice().vibrations;
    // With an item selected, the tap counts as a wrong use: one buzz, and still no buttons.
    tap("Code Box");
    EXPECT_EQ(e().fakeDevice().vibrations, vibrations + 1);
    EXPECT_FALSE(inScene("cabinbtn1"));
}

TEST_F(HallCabinTest, ButtonsKeepTheirStatesAcrossVisitsAndTheRightPatternOpensTheCabin) {
    addDiary("Cabin Code", "images/adventurebook/cabincode.png");
    enter("cabinscene");
    tap("Code Box");
    EXPECT_FALSE(shown("Code Box"));
    // Two columns and three rows, numbered row by row: button 4, at index 3, is at 455, 355.
    const eng::Point places[] = {{390, 310}, {455, 310}, {390, 355}, {455, 355}, {390, 400}, {455, 400}};
    for (int n = 1; n <= 6; ++n) {
        auto button = inScene("cabinbtn" + std::to_string(n));
        ASSERT_TRUE(button);
        EXPECT_FLOAT_EQ(button->x, places[n - 1].x) << n;
        EXPECT_FLOAT_EQ(button->y, places[n - 1].y) << n;
    }
    // Button 2 goes down and up again, leaving 1, 3 and 4; only 5 is missing when the scene is
    // left.
    press({1, 2, 3, 4, 2});
    EXPECT_EQ(lastEffect(), "music/colorclick.mp3");
    EXPECT_EQ(stored(), (std::array<std::string, 6>{"Yes", "No", "Yes", "Yes", "No", "No"}));
    go("downarrow");
    EXPECT_EQ(screenName(), "hallscene");

    enter("cabinscene");
    EXPECT_TRUE(shown("Code Box"));
    tap("Code Box");
    // The marks are rebuilt from the stored words, so 5 alone completes the pattern on this visit.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(marked(n), n == 1 || n == 3 || n == 4) << n;
    press({5});
    // Solved at the press: the lock is written at once, and the view opens 100 ms later.
    EXPECT_EQ(status("cabinscene"), "completed");
    EXPECT_FALSE(hasRow("scene3cabin", "Code Box"));
    EXPECT_FALSE(shown("Owl Statue"));
    // A press in the gap before the cabin opens must not toggle 5 back, so the stored word has to
    // remain "Yes".
    press({5});
    EXPECT_EQ(box("cabinscene", "e"), "Yes");
    advance(100);
    EXPECT_TRUE(shownInScene("cabinopen"));
    EXPECT_TRUE(shown("Owl Statue"));
    EXPECT_FALSE(inScene("cabinPanel"));
    EXPECT_EQ(lastEffect(), "music/cabinopen.mp3");
    EXPECT_EQ(info(), success("Owl Statue Cabin Opened"));

    // Coming back before the statue is taken: the open cabin and the statue, the lock gone.
    enter("cabinscene");
    EXPECT_TRUE(shownInScene("cabinopen"));
    EXPECT_TRUE(shown("Owl Statue"));
    EXPECT_FALSE(inScene("Code Box"));
    // Closed first, so that an empty info line after the tap shows that the opened cabin no longer
    // gives its locked text.
    g().hud->closeItemTopPanel();
    tapAt(250, 300);  // the cabin's left side, away from the statue
    EXPECT_EQ(info(), "");

    tap("Owl Statue");
    EXPECT_TRUE(hasItem("Owl Statue"));
    // Taking the statue ends the cabin: the hall loses the row that led here and the cabin's own
    // stage is emptied, leaving just a picture in the hall.
    EXPECT_FALSE(hasRow("scene3", "Cabin"));
    EXPECT_TRUE(g().store->selectStage("scene3cabin").empty());
    enter("hallscene");
    EXPECT_FALSE(inScene("Cabin"));
    EXPECT_TRUE(shownInScene("hallcabin"));
}

TEST_F(HallCabinTest, AllSixPressedStaysShutUntilTwoAndSixAreReleased) {
    addDiary("Cabin Code", "images/adventurebook/cabincode.png");
    enter("cabinscene");
    tap("Code Box");
    press({1, 2, 3, 4, 5, 6});
    // Twice the 100 ms opening delay, so a cabin that opened wrongly would already show its
    // statue.
    advance(200);
    EXPECT_EQ(status("cabinscene"), "");
    EXPECT_FALSE(shown("Owl Statue"));
    // Button 6 is still down, so releasing 2 alone must not open it.
    press({2});
    advance(200);
    EXPECT_EQ(status("cabinscene"), "");
    press({6});
    advance(100);
    EXPECT_EQ(status("cabinscene"), "completed");
    EXPECT_TRUE(shown("Owl Statue"));
}
