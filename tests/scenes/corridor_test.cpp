/*
 * Walks the left, middle and right corridors with their doors and the colour lock in the middle.
 * The study door wants a key, the bedroom door a tap, and the store room door the lock's code
 * together with the clock clue in the diary. Solving the lock is recorded at once and then shows
 * in all three corridors and in the hall, while the return from the lock's close-up runs on a
 * timer that leaving early must cancel.
 */
#include "tests/scenes/hall_harness.h"

namespace {

constexpr const char* kLKey = "images/objects/jungle/lkey.png";

}  // namespace

class CorridorTest : public HouseHarness {
protected:
    void SetUp() override {
        // The doors in these tests lead into these rooms, and the tests ask for nothing there but
        // the name of the screen reached.
        for (const char* room : {"studyscene", "bedroomscene", "storeroomscene"}) standIn(room);
    }
    // A missing button gives -1, which none of the expected heights equals, so the check fails
    // instead of reading a null object.
    float heightOf(const std::string& button) {
        auto object = inScene(button);
        return object ? object->y : -1;
    }
    // Takes one letter per tap, B for blue and R for red; any other letter taps green. The short
    // advance lets time pass between taps.
    void slide(const std::string& buttons) {
        for (char b : buttons) {
            tap(b == 'B' ? "bluebtn" : b == 'R' ? "redbtn" : "greenbtn");
            advance(20);
        }
    }
    // Compares y positions, not levels: 332 is level 1, 240 is level 2 and 148 is level 3.
    void expectLevels(float blue, float red, float green) {
        EXPECT_FLOAT_EQ(heightOf("bluebtn"), blue);
        EXPECT_FLOAT_EQ(heightOf("redbtn"), red);
        EXPECT_FLOAT_EQ(heightOf("greenbtn"), green);
    }
};

TEST_F(CorridorTest, SideCorridorsResumeThemselvesButShareTheMiddleOnesMapEntry) {
    for (const char* side : {"leftcorridorscene", "rightcorridorscene"}) {
        enter(side);
        EXPECT_EQ(g().gotoScene, side);
        EXPECT_EQ(box("gameProcess", "scene"), side);
    }
    // The middle corridor was never entered in this test; its map entry comes from the side
    // corridors alone.
    EXPECT_TRUE(onMemoryMap("midcorridorscene"));
    EXPECT_FALSE(onMemoryMap("leftcorridorscene"));
    EXPECT_FALSE(onMemoryMap("rightcorridorscene"));
}

TEST_F(CorridorTest, SideCorridorsGoBackToTheHallAlsoWhenEnteredFromTheMiddle) {
    struct Case {
        std::string side, hotspot;
    };
    for (const Case& c : {Case{"leftcorridorscene", "Left Side"}, Case{"rightcorridorscene", "Right Side"}}) {
        enter("midcorridorscene");
        EXPECT_FALSE(inScene("downarrow"));
        go(c.hotspot);
        ASSERT_EQ(screenName(), c.side);
        // Mid Door leads back to the middle, while the down arrow goes to the hall even though the
        // player came from the middle.
        go("Mid Door");
        EXPECT_EQ(screenName(), "midcorridorscene");
        go(c.hotspot);
        go("downarrow");
        EXPECT_EQ(screenName(), "hallscene") << c.side;
        EXPECT_EQ(lastEffect(), "music/footstep.mp3");
    }
}

TEST_F(CorridorTest, OnlyTheLKeyOnTheStudyDoorOpensItAndATapNeverDoes) {
    give("L-Key", kLKey);
    enter("leftcorridorscene");
    EXPECT_FALSE(shown("Door Open"));
    // The key is in the inventory but not selected, so this tap counts as one without an item: the
    // door stays locked and its row stays.
    tap("Door Close");
    EXPECT_EQ(lastEffect(), "music/cabinlocked.mp3");
    EXPECT_EQ(info(), line("langLeftCorridorScene", "Door Close"));
    EXPECT_TRUE(hasRow("leftcorridorscene", "Door Close"));
    EXPECT_FALSE(shown("Door Open"));

    struct Case {
        std::string room, object;
    };
    // The middle door is named Close Door and not Door Close as on the sides, so the object is
    // given with each room.
    for (const Case& c : {Case{"rightcorridorscene", "Door Close"}, Case{"midcorridorscene", "Close Door"}}) {
        enter(c.room);
        select("L-Key");
        tap(c.object);
        EXPECT_EQ(lastEffect(), "music/buzz.mp3") << c.room;
        EXPECT_TRUE(hasItem("L-Key"));
        g().hud->closeItemPanel();
    }
    EXPECT_TRUE(hasRow("rightcorridorscene", "Door Close"));

    enter("leftcorridorscene");
    select("L-Key");
    tap("Door Close");
    EXPECT_FALSE(hasItem("L-Key"));
    EXPECT_FALSE(hasRow("leftcorridorscene", "Door Close"));
    EXPECT_TRUE(shown("Door Open"));
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_EQ(info(), success("Study Room Door"));
    // The opened door is kept by the missing row; the scene's status stays empty.
    EXPECT_EQ(status("leftcorridorscene"), "");
    enter("leftcorridorscene");
    EXPECT_TRUE(shown("Door Open"));
    go("Door Open");
    EXPECT_EQ(screenName(), "studyscene");
}

TEST_F(CorridorTest, BedroomDoorOpensForGoodByATap) {
    enter("rightcorridorscene");
    EXPECT_FALSE(shown("Door Open"));
    tap("Door Close");
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_TRUE(shown("Door Open"));
    // The deleted row keeps the door open, so a new entry offers Door Open at once.
    enter("rightcorridorscene");
    EXPECT_FALSE(inScene("Door Close"));
    go("Door Open");
    EXPECT_EQ(screenName(), "bedroomscene");
}

TEST_F(CorridorTest, WithoutTheClockClueTheCodeMovesTheButtonsAndOpensNothing) {
    enter("midcorridorscene");
    go("Code Box");
    ASSERT_EQ(screenName(), "codeboxcorridorscene");
    expectLevels(332, 332, 332);
    // Red, red, green puts blue on level 2, red on 3 and green on 1, which is the code. Without
    // the clue it counts as an ordinary move.
    slide("RRG");
    expectLevels(240, 148, 332);
    EXPECT_EQ(lastEffect(), "music/colorclick.mp3");
    EXPECT_EQ(status("midcorridorscene"), "");
    EXPECT_FALSE(inScene("codeboxdooropen"));
    // Longer than the 1400 ms within which a solved lock returns by itself, so a return started by
    // mistake would show here.
    advance(1500);
    EXPECT_EQ(screenName(), "codeboxcorridorscene");
    // Nothing of the levels is kept: the next visit starts at the bottom again.
    go("downarrow");
    EXPECT_EQ(screenName(), "midcorridorscene");
    go("Code Box");
    expectLevels(332, 332, 332);
}

TEST_F(CorridorTest, TheCodeOpensTheStoreRoomDoorPutsTheClocksAwayAndReturnsByItself) {
    addDiary("Clock Color", "images/adventurebook/clockcolor.png");
    enter("codeboxcorridorscene");
    slide("B");  // a wrong start, recovered below
    expectLevels(240, 332, 240);
    // Leaving resets the buttons, so the code can be entered from the start. Had red, red, green
    // followed the blue tap directly, the levels would go 1, 2, 3, then 3, 3, 1, then 3, 3, 2 and
    // miss the code.
    go("downarrow");
    go("Code Box");
    slide("RRG");
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_EQ(status("midcorridorscene"), "completed");
    EXPECT_FALSE(hasRow("midcorridorscene", "Code Box"));
    EXPECT_FALSE(hasRow("midcorridorscene", "Close Door"));
    // The clocks have served their purpose once the lock is open: the hall's hotspot and the rows
    // of both clock close-ups go in the same step.
    EXPECT_FALSE(hasRow("scene3", "Stand Clock"));
    EXPECT_TRUE(g().store->selectStage("scene3leftclock").empty());
    EXPECT_TRUE(g().store->selectStage("scene3rightclock").empty());
    EXPECT_TRUE(shownInScene("codeboxdooropen"));
    EXPECT_EQ(info(), success("Mid Corridor Door"));
    // The buttons are dead until the scene returns by itself.
    tapAt(356, 240);
    expectLevels(240, 148, 332);
    advance(1000);
    advance(400);
    EXPECT_EQ(screenName(), "midcorridorscene");
    EXPECT_FALSE(inScene("Code Box"));
    EXPECT_FALSE(inScene("Close Door"));
    EXPECT_TRUE(shownInScene("codesolve"));
    go("midcorridoropen");
    EXPECT_EQ(screenName(), "storeroomscene");

    // The lock was solved in the middle, yet the side corridors draw their own pictures of the
    // open door.
    enter("leftcorridorscene");
    EXPECT_TRUE(shownInScene("leftcorridordooropen"));
    EXPECT_TRUE(shownInScene("leftcode"));
    enter("rightcorridorscene");
    EXPECT_TRUE(shownInScene("rightcorridordooropen"));
    enter("hallscene");
    EXPECT_FALSE(inScene("Stand Clock"));
}

TEST_F(CorridorTest, LeavingRightAfterTheCodeDropsTheDelayedReturn) {
    addDiary("Clock Color", "images/adventurebook/clockcolor.png");
    enter("codeboxcorridorscene");
    slide("RRG");
    go("downarrow");
    ASSERT_EQ(screenName(), "midcorridorscene");
    // The delayed return leads to the middle corridor, so waiting there would hide it. One room
    // further on, a return that was not dropped would pull the player back and be seen.
    go("Left Side");
    ASSERT_EQ(screenName(), "leftcorridorscene");
    advance(1500);
    EXPECT_EQ(screenName(), "leftcorridorscene");
    // Leaving early costs nothing, since the solution was recorded with the last tap.
    EXPECT_EQ(status("midcorridorscene"), "completed");
}

TEST_F(CorridorTest, BeforeTheLockIsSolvedNoCorridorDrawsAnOverlay) {
    for (const char* room : {"leftcorridorscene", "midcorridorscene", "rightcorridorscene"}) {
        enter(room);
        for (const char* overlay :
             {"leftcorridordooropen", "leftcode", "midcorridoropen", "codesolve", "rightcorridordooropen"})
            EXPECT_FALSE(inScene(overlay)) << room << " " << overlay;
    }
    enter("midcorridorscene");
    EXPECT_TRUE(shown("Code Box"));
    EXPECT_TRUE(shown("Close Door"));
}
