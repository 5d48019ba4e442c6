/*
 * Plays the entrance hall and the views reached from it by simulated taps, then reads the outcome
 * from the scene, the stage rows, the diary, the inventory and the log of sounds. A test enters a
 * scene by name, taps, and often enters it again, because the second build shows what was stored
 * and not just drawn. The hall and the clock view share whichClock: it is None on entering the
 * hall, the tapped clock sets it, and the clock view picks its picture and exits from it.
 */
#include "tests/scenes/hall_harness.h"

namespace {

using game::HallClock;

constexpr std::string_view kHall = "langHallScene";
// "Stand Clock" is the one name used here for the hall's clocks, so left and right are told apart
// by the point tapped.
const eng::Point kLeftClock{258, 239};
const eng::Point kRightClock{566, 239};

}  // namespace

class HallTest : public HouseHarness {
protected:
    // standIn skips a name that is already registered, so a real room wins over the plain screen;
    // the checks need no more than the screen's name.
    void SetUp() override {
        for (const char* room : {"leftcorridorscene", "rightcorridorscene", "dinningscene"}) standIn(room);
    }
};

TEST_F(HallTest, FirstVisitShowsTheClosedDoorAndEveryHotspotAndTheDoorOpensForGood) {
    enter("hallscene");
    for (const char* name :
         {"Door Close", "Left Stair", "Right Stair", "Table", "Painting", "Cabin", "Stand Clock"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("Door Open"));
    // halltable belongs to a later state: it is drawn once the vase has taken the roses.
    EXPECT_FALSE(inScene("hallcabin"));
    EXPECT_FALSE(inScene("halltable"));
    EXPECT_EQ(g().gotoScene, "hallscene");
    EXPECT_TRUE(onMemoryMap("hallscene"));

    tap("Door Close");
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_EQ(info(), line(kHall, "Door Close"));
    EXPECT_TRUE(shown("Door Open"));
    EXPECT_FALSE(hasRow("scene3", "Door Close"));
    // The second entry builds the hall from the stored rows, so the open door here proves the
    // change outlasts the visit.
    enter("hallscene");
    EXPECT_TRUE(shown("Door Open"));
    EXPECT_FALSE(inScene("Door Close"));
    go("Door Open");
    EXPECT_EQ(screenName(), "dinningscene");
}

TEST_F(HallTest, EveryHotspotLeadsToItsModuleAndTheClocksNameThemselves) {
    struct Case {
        eng::Point at;
        std::string module;
        HallClock clock;
    };
    // Both clocks lead to clockscene, so the last column is what tells a left tap from a right
    // one.
    const Case cases[] = {
        {{180, 234}, "leftcorridorscene", HallClock::None},
        {{640, 234}, "rightcorridorscene", HallClock::None},
        {{415, 280}, "tablescene", HallClock::None},
        {{420, 200}, "paintingscene", HallClock::None},
        {{740, 280}, "cabinscene", HallClock::None},
        {kLeftClock, "clockscene", HallClock::Left},
        {kRightClock, "clockscene", HallClock::Right},
    };
    for (const Case& c : cases) {
        enter("hallscene");
        // The left clock's case ends with Left, so the right clock's case finds None here just
        // because entering the hall has cleared it.
        EXPECT_EQ(g().whichClock, HallClock::None);
        tapAt(c.at.x, c.at.y);
        advance(400);
        EXPECT_EQ(screenName(), c.module);
        EXPECT_EQ(g().whichClock, c.clock) << c.module;
    }
    enter("hallscene");
    go("downarrow");
    EXPECT_EQ(screenName(), "jscene1");
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
}

TEST_F(HallTest, EachClockViewShowsItsClockAndItsStairLeadsToItsOwnSide) {
    struct Case {
        HallClock which;
        std::string background, clock, stair, corridor;
    };
    // None, which is what a visit without a tapped clock leaves, falls back to the left clock and
    // the left corridor.
    const Case cases[] = {
        {HallClock::Left, "images/story/journey1/hall/clockleft.jpg", "Left Clock", "Left Stair",
         "leftcorridorscene"},
        {HallClock::Right, "images/story/journey1/hall/clockright.jpg", "Right Clock", "Right Stair",
         "rightcorridorscene"},
        {HallClock::None, "images/story/journey1/hall/clockleft.jpg", "Left Clock", "Left Stair",
         "leftcorridorscene"},
    };
    for (const Case& c : cases) {
        // Set before entering, because the view chooses its background, clock and stair while it
        // is built.
        g().whichClock = c.which;
        enter("clockscene");
        // The background is the bottom child of the view; the cast gives null for anything but an
        // Image, and the assertion then stops before the path is read.
        auto background =
            std::dynamic_pointer_cast<eng::Image>(e().scenes.current()->view().children().front());
        ASSERT_TRUE(background);
        EXPECT_EQ(background->path(), c.background);
        EXPECT_TRUE(shown(c.clock));
        go(c.stair);
        EXPECT_EQ(screenName(), c.corridor) << c.clock;
    }
}

TEST_F(HallTest, RosesOpenTheJewelBoxAndTheGemstoneEmptiesTableAndPainting) {
    give("Roses", "images/objects/welljungle/roses.png");
    enter("tablescene");
    EXPECT_FALSE(shown("Red Gemstone"));
    // Right item, wrong target: the roses belong in the vase, so the box buzzes and the roses stay
    // in the inventory.
    select("Roses");
    tap("Ancient Box");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_TRUE(hasItem("Roses"));

    // One tap spends the roses and removes the rows of both the vase and the box, so neither can
    // be used a second time.
    tap("Vase");
    EXPECT_FALSE(hasItem("Roses"));
    EXPECT_FALSE(hasRow("scene3table", "Vase"));
    EXPECT_FALSE(hasRow("scene3table", "Ancient Box"));
    EXPECT_FALSE(shown("Vase"));
    EXPECT_EQ(lastEffect(), "music/complete.mp3");
    EXPECT_EQ(status("tableboxscene"), "completed");
    EXPECT_EQ(info(), success("Ancient Box Unlocked"));
    // The roses fade in: nearly transparent right after the tap, fully opaque by 1300 ms.
    auto roses = inScene("tableroses");
    ASSERT_TRUE(roses);
    EXPECT_LT(roses->alpha, 0.1f);
    advance(1300);
    EXPECT_FLOAT_EQ(roses->alpha, 1.0f);
    EXPECT_TRUE(shownInScene("jewelboxopen"));
    // The gemstone lies over the opened box.
    ASSERT_TRUE(shownInScene("Red Gemstone"));
    EXPECT_EQ(e().stage.objectsAt(167, 335, true, false).front(), inScene("Red Gemstone"));

    // Leaving before the gemstone is taken must not lose it; the next visit draws the opened box
    // and still offers the stone.
    enter("tablescene");
    EXPECT_TRUE(shownInScene("tableroses"));
    EXPECT_TRUE(shownInScene("jewelboxopen"));
    EXPECT_TRUE(shownInScene("Red Gemstone"));
    enter("hallscene");
    EXPECT_TRUE(shownInScene("halltable"));

    enter("tablescene");
    tap("Red Gemstone");
    EXPECT_TRUE(hasItem("Red Gemstone"));
    // Taking the stone closes two branches at once: the hall loses both hotspots and both close-up
    // stages are left without rows.
    for (const char* name : {"Table", "Painting"}) EXPECT_FALSE(hasRow("scene3", name)) << name;
    EXPECT_TRUE(g().store->selectStage("scene3painting").empty());
    EXPECT_TRUE(g().store->selectStage("scene3table").empty());
    enter("hallscene");
    EXPECT_FALSE(inScene("Table"));
    EXPECT_FALSE(inScene("Painting"));
    // The table's picture stays although its hotspot is gone, since it does not hang on the
    // "Table" row.
    EXPECT_TRUE(shownInScene("halltable"));
}

TEST_F(HallTest, PaintingIsOnlyToLookAt) {
    give("Roses", "images/objects/welljungle/roses.png");
    enter("paintingscene");
    tap("Painting Scene");
    EXPECT_EQ(info(), line(kHall, "Painting Scene"));
    EXPECT_EQ(lastEffect(), "music/click.mp3");
    // The same tap with an item selected counts as a wrong use: a buzz in place of the click, and
    // the row stays.
    select("Roses");
    tap("Painting Scene");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_TRUE(hasRow("scene3painting", "Painting Scene"));
    go("downarrow");
    EXPECT_EQ(screenName(), "hallscene");
}

class HallClockClueTest : public HallTest, public ::testing::WithParamInterface<HallClock> {};

TEST_P(HallClockClueTest, EitherClockGivesTheClueOnceAndTakesBothHallClocksAway) {
    // The parameter must be in place before the scene is entered, as the view is built from it.
    g().whichClock = GetParam();
    const bool right = GetParam() == HallClock::Right;
    const std::string clock = right ? "Right Clock" : "Left Clock";
    const std::string stair = right ? "Right Stair" : "Left Stair";
    enter("clockscene");
    tap(clock);
    EXPECT_EQ(diaryRows("Clock Color"), 1);
    EXPECT_FALSE(shown(clock));
    // The way back is hidden while the clue is presented and has returned by 3000 ms.
    EXPECT_FALSE(shown("downarrow"));
    EXPECT_FALSE(hasRow("scene3", "Stand Clock"));
    // Both close-up stages are emptied whichever clock was tapped, so the other clock cannot give
    // the clue again.
    EXPECT_TRUE(g().store->selectStage("scene3leftclock").empty());
    EXPECT_TRUE(g().store->selectStage("scene3rightclock").empty());
    advance(3000);
    EXPECT_TRUE(shown("downarrow"));
    // The stair of this visit still leads on although its row is gone.
    go(stair);
    EXPECT_EQ(screenName(), right ? "rightcorridorscene" : "leftcorridorscene");
    enter("hallscene");
    EXPECT_FALSE(inScene("Stand Clock"));
    EXPECT_TRUE(shown("Table"));
}

// Runs the test once for each side; its body takes any value other than Right as left.
INSTANTIATE_TEST_SUITE_P(HallClocks, HallClockClueTest, ::testing::Values(HallClock::Left, HallClock::Right));

TEST_F(HallTest, ClockFaceWithAnItemSelectedGivesNoClue) {
    give("Roses", "images/objects/welljungle/roses.png");
    g().whichClock = HallClock::Right;
    enter("clockscene");
    select("Roses");
    tap("Right Clock");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_EQ(diaryRows("Clock Color"), 0);
    EXPECT_TRUE(hasRow("scene3", "Stand Clock"));
}
