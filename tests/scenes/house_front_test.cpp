/*
 * Follows the way into the house: the front with its storm, the number board that gives the code,
 * the keypad on the door, and the mystery box. Progress passes between these scenes through stage
 * rows, so a tap in one scene is checked by the rows of another: the right code removes the lock's
 * row in scene2 and swaps the closed door for the open one in scene1. The finished state is kept
 * twice, in the running status and in the "gameProcess" box.
 */
#include "tests/scenes/scene_harness.h"

class HouseFrontTest : public SceneHarness {
protected:
    std::shared_ptr<eng::Text> codeDisplay() {
        return std::static_pointer_cast<eng::Text>(e().stage.find("codeDisplay", false));
    }
    // Zero sits on "btn10" and the other digits on "btn" plus the digit, so "805" taps btn8, btn10
    // and btn5.
    void press(const std::string& digits) {
        for (char d : digits) {
            std::string key = d == '0' ? "btn10" : std::string("btn") + d;
            tap(key);
            advance(50);
        }
    }
};

TEST_F(HouseFrontTest, FirstEntryShowsTheClosedBoxTheDripAndLightningEvery8000Ms) {
    enter("jscene1");
    EXPECT_TRUE(shown("Mystery Box Close"));
    EXPECT_FALSE(shown("Mystery Box Open"));
    EXPECT_TRUE(shown("drop"));
    int thunders = 0;
    auto count = [&] {
        int n = 0;
        for (auto& ev : e().audio.events())
            n += ev.kind == eng::AudioEvent::Play && ev.path == "music/thunder.wav";
        return n;
    };
    // Entry has used 2000 of the 8000 ms, so no thunder is due yet. Another 1200 makes 8200, past
    // the first clap, and 8000 more makes 16200, past the second.
    advance(5000);  // 7000 ms after entry
    EXPECT_EQ(count(), thunders);
    advance(1200);
    EXPECT_EQ(count(), thunders + 1);
    advance(8000);
    EXPECT_EQ(count(), thunders + 2);
    tap("Door Close");
    // Long enough for two more claps, so an unchanged count shows that leaving the front stopped
    // the timer.
    advance(20000);
    EXPECT_EQ(count(), thunders + 2);
    EXPECT_EQ(g().thunderTimer, 0u);
}

TEST_F(HouseFrontTest, NumberBoardGivesTheClueOnceAndGoesForGood) {
    enter("jscene1");
    tap("Number");
    EXPECT_TRUE(hasDiary("Wendrel 805"));
    EXPECT_FALSE(hasRow("scene1", "Number"));
    EXPECT_FALSE(shown("Number"));
    enter("jscene1");
    EXPECT_FALSE(e().stage.find("Number", false));
}

TEST_F(HouseFrontTest, KeypadCodesWithAndWithoutTheClue) {
    struct Case {
        bool clue;
        std::string digits;
        bool opens;
        eng::Color colour;
    };
    // The order matters, as the cases share one store: the clue is added and not taken away again,
    // and the opening case removes the lock's row. Without the clue even 805 stays black and opens
    // nothing.
    const Case cases[] = {
        {false, "805", false, {0, 0, 0}},
        {true, "280", false, {246, 8, 0}},
        {true, "805", true, {2, 165, 0}},
    };
    for (const auto& c : cases) {
        if (c.clue && !hasDiary("Wendrel 805")) addDiary("Wendrel 805", "images/adventurebook/805.png");
        enter("jscene2");
        tap("codebox");
        advance(100);
        int vibrations = e().fakeDevice().vibrations;
        press(c.digits);
        auto display = codeDisplay();
        ASSERT_TRUE(display);
        EXPECT_EQ(display->text(), c.digits);
        EXPECT_EQ(display->color, c.colour) << c.digits;
        EXPECT_EQ(hasRow("scene2", "Locked Door"), !c.opens);
        EXPECT_EQ(g().status == game::SceneStatus::Finish, c.opens);
        // Just the wrong code with the clue known vibrates, so "280" adds one and both "805" cases
        // add none.
        EXPECT_EQ(e().fakeDevice().vibrations, vibrations + (c.clue && !c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_TRUE(hasRow("scene1", "Door Open"));
            EXPECT_FALSE(hasRow("scene1", "Door Close"));
            EXPECT_EQ(g().boxes.read("gameProcess", "status"), "Finish");
            press("1");
            EXPECT_EQ(display->text(), "805");  // the keys are dead now
            advance(2100);
            EXPECT_FALSE(shown("codeDisplay"));
            EXPECT_TRUE(shown("scenebg2"));
            tap("scenebg2");
            advance(400);
            EXPECT_EQ(screenName(), "hallscene");
        }
    }
}

TEST_F(HouseFrontTest, ContinueAfterTheDoorWasOpenedShowsTheFinishedState) {
    // Removing the row by hand puts the store in the state of an opened door; entering has to work
    // out Finish from that and write it to the box.
    g().store->deleteStageRecord("scene2", "Locked Door");
    enter("jscene2");
    EXPECT_EQ(g().status, game::SceneStatus::Finish);
    EXPECT_EQ(g().boxes.read("gameProcess", "status"), "Finish");
    EXPECT_TRUE(shown("scenebg2"));
    EXPECT_TRUE(shown("codebox"));
    // The keypad is still drawn, but this lookup, with true as its second argument, must not find
    // it.
    EXPECT_FALSE(e().stage.find("codebox", true));
}

TEST_F(HouseFrontTest, StarPendantOpensTheMysteryBoxForGood) {
    give("Star Pendant", "images/objects/cave/starpendant.png");
    enter("mysteryboxscene");
    EXPECT_FALSE(shown("Mystery Box Opened"));
    select("Star Pendant");
    tap("Mystery Box");
    EXPECT_FALSE(hasItem("Star Pendant"));
    EXPECT_TRUE(shown("Mystery Box Opened"));
    EXPECT_FALSE(hasRow("scene1", "Mystery Box Close"));
    EXPECT_EQ(lastEffect(), "music/boxopen.mp3");
    g().hud->closeInventory();
    enter("jscene1");
    EXPECT_TRUE(shown("Mystery Box Open"));
    tap("Mystery Box Open");
    advance(400);
    EXPECT_EQ(screenName(), "mysteryboxopenscene");
}
