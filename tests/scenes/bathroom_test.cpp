/*
 * Checks the rod puzzle twice, first as bare rules and then through the scenes that draw it, along
 * with the towel clue and the silver key. The rule tests feed taps straight to RodLockRules
 * without any scene. The scene tests tap hotspots by name, move time on with advance, and read the
 * outcome from pictures, store rows, statuses and boxes. What one scene records shows in the next
 * one entered, so the order of the enter calls inside a test matters.
 */
#include "core/box_catalogue.h"
#include "scenes/rod_lock_rules.h"
#include "tests/scenes/scene_harness.h"

// ---- The rods on their own

TEST(BathroomRodRulesTest, MovesAndWhatTheyLeave) {
    using Levels = game::RodLockRules::Levels;
    // The clue is given per tap and not per case, because it can turn up halfway: the rules are
    // asked at the moment of a tap whether the panel opens.
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> taps;  // rod, clue in the diary at that tap
        Levels levels;
        int openedAt;  // index of the opening tap, -1 for none
    };
    const bool no = false, yes = true;
    // Rods start at level 1, go up one per tap and fall from 4 back to 1. The answer 3, 1, 4, 2
    // therefore takes two taps on rod 1, three on rod 3 and one on rod 4, and the sixth tap (index
    // 5) opens the panel. When the clue comes after those six taps, rod 4 has to go 3, 4, 1, 2
    // before the match is seen again, at index 9.
    const Case cases[] = {
        {"the shortest way, with the clue",
         {{1, yes}, {1, yes}, {3, yes}, {3, yes}, {3, yes}, {4, yes}},
         {3, 1, 4, 2},
         5},
        {"the answer without the clue",
         {{1, no}, {1, no}, {3, no}, {3, no}, {3, no}, {4, no}},
         {3, 1, 4, 2},
         -1},
        {"the clue comes later: a full turn of one rod",
         {{1, no}, {1, no}, {3, no}, {3, no}, {3, no}, {4, no}, {4, yes}, {4, yes}, {4, yes}, {4, yes}},
         {3, 1, 4, 2},
         9},
        {"four taps bring a rod back", {{2, yes}, {2, yes}, {2, yes}, {2, yes}}, {1, 1, 1, 1}, -1},
        {"taps after the opening are refused",
         {{1, yes}, {1, yes}, {3, yes}, {3, yes}, {3, yes}, {4, yes}, {2, yes}, {1, yes}},
         {3, 1, 4, 2},
         5},
        {"no such rod", {{0, yes}, {5, yes}}, {1, 1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::RodLockRules rods;
        int openedAt = -1;
        // A later opening would overwrite an earlier one, so this also proves that the taps made
        // after the panel opened report no second opening.
        for (size_t i = 0; i < c.taps.size(); ++i)
            if (rods.raise(c.taps[i].first, c.taps[i].second)) openedAt = int(i);
        EXPECT_EQ(rods.levels(), c.levels);
        EXPECT_EQ(openedAt, c.openedAt);
        EXPECT_EQ(rods.open(), c.openedAt >= 0);
    }
}

// A panel set open takes on the answer without a tap, and drop leaves it there. On a shut panel
// drop puts the raised rod 3 back to level 1.
TEST(BathroomRodRulesTest, DroppingLeavesAnOpenPanelAlone) {
    game::RodLockRules shut;
    shut.raise(3, false);
    shut.drop();
    EXPECT_EQ(shut.levels(), (game::RodLockRules::Levels{1, 1, 1, 1}));
    game::RodLockRules open;
    open.setOpen();
    open.drop();
    EXPECT_EQ(open.levels(), game::RodLockRules::kAnswer);
    EXPECT_FLOAT_EQ(game::RodLockRules::heightOf(4), 280);
}

// ---- The scenes

class BathroomTest : public SceneHarness {
protected:
    void raise(int rod, int times) {
        for (int i = 0; i < times; ++i) tap("rod" + std::to_string(rod));
    }
    // Each rod's level as its picture shows it: its stretch, checked against its height, with its
    // cap at one size on its top.
    std::vector<int> rodLevels() {
        std::vector<int> levels;
        // The level is read back from the stretch by rounding to the nearest whole number. A
        // missing rod or cap gives an empty list, which matches no expected set of levels, so the
        // calling test fails without touching a null picture.
        for (int i = 1; i <= 4; ++i) {
            auto rod = inScene("rod" + std::to_string(i));
            if (!rod) return {};
            int level = int(rod->yScale + 0.5f);
            EXPECT_FLOAT_EQ(rod->y, game::RodLockRules::heightOf(level)) << "rod " << i;
            auto cap = inScene("rodcap" + std::to_string(i));
            if (!cap) return {};
            EXPECT_FLOAT_EQ(cap->yScale, 1) << "rod " << i;
            EXPECT_FLOAT_EQ(cap->x, rod->x) << "rod " << i;
            // The upper edge of the cap must meet the upper edge of the rod. The rod's height is
            // multiplied by its stretch; the cap's is not, since it keeps its size.
            EXPECT_FLOAT_EQ(cap->y - cap->height() / 2, rod->y - rod->height() * rod->yScale / 2)
                << "rod " << i;
            levels.push_back(level);
        }
        return levels;
    }
    // Brings untouched rods to 3, 1, 4, 2; rod 2 already stands right at level 1. Starting from
    // other levels it ends elsewhere, so call it on a fresh entry. With the clue in the diary the
    // last tap, on rod 4, opens the panel.
    void solveRods() {
        raise(1, 2);
        raise(3, 3);
        raise(4, 1);
    }
};

TEST_F(BathroomTest, FirstEntryShowsFourObjectsAndNoOverlays) {
    enter("bathroomscene");
    EXPECT_EQ(g().gotoScene, "bathroomscene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("bathroomscene").empty());
    for (const char* row : {"Door", "Box", "Washbasin", "Towel"}) EXPECT_TRUE(shownInScene(row)) << row;
    EXPECT_FALSE(inScene("bathroomboxcompleted"));
    EXPECT_FALSE(inScene("bathroomkey"));
    // The washbasin is the one object of the four that leads nowhere: it clicks, and the room is
    // still there after the time a scene change takes.
    tap("Washbasin");
    EXPECT_EQ(lastEffect(), "music/click.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "bathroomscene");
    for (auto [hotspot, module] : {std::pair{"Door", "bedroomscene"}, std::pair{"Box", "bathboxscene"},
                                   std::pair{"Towel", "towelscene"}}) {
        // The tap of the round before has left the room, so it is entered anew for each hotspot.
        enter("bathroomscene");
        tap(hotspot);
        advance(400);
        EXPECT_EQ(screenName(), module);
    }
}

// Taking the clue deletes two rows, the numbers in the close-up and the towel in the room, so
// neither can be taken again. The way out is hidden straight after the tap and is back 3100 ms
// later, hence the wait before leaving.
TEST_F(BathroomTest, TowelNumbersGoIntoTheDiaryOnceAndTheTowelIsGone) {
    enter("towelscene");
    EXPECT_FLOAT_EQ(inScene("Towel Numbers")->y, 280);
    tap("Towel Numbers");
    EXPECT_EQ(info(), "Why Are Colored Stickers Sewn On The Towel");
    EXPECT_TRUE(hasDiary("Color Codes"));
    EXPECT_FALSE(hasRow("bathroomscenetowel", "Towel Numbers"));
    EXPECT_FALSE(hasRow("bathroomscene", "Towel"));
    EXPECT_FALSE(shownInScene("Towel Numbers"));
    EXPECT_FALSE(shown("downarrow"));
    advance(3100);
    EXPECT_TRUE(shown("downarrow"));
    tap("downarrow");
    advance(400);
    EXPECT_EQ(screenName(), "bathroomscene");
    EXPECT_FALSE(inScene("Towel"));
}

// A selected item turns the tap into a wrong use of that item: it buzzes, the clue stays untaken
// and the item is kept.
TEST_F(BathroomTest, TowelNumbersWithAnItemSelectedCopyNothing) {
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    enter("towelscene");
    select("Golden Cube");
    tap("Towel Numbers");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_FALSE(hasDiary("Color Codes"));
    EXPECT_TRUE(hasRow("bathroomscene", "Towel"));
    EXPECT_TRUE(hasItem("Golden Cube"));
}

// The two pictures hang on different records. The status of bathboxscene brings the box picture,
// and the key entry of the bathroomkey box takes the key picture away once it reads Yes.
TEST_F(BathroomTest, TheOpenedBoxShowsWithItsKeyUntilTheKeyIsTaken) {
    struct Case {
        const char* status;
        const char* key;  // nullptr: the box was never written
        bool box, keyShown;
    };
    const Case cases[] = {
        {nullptr, "No", false, false},
        {"completed", nullptr, true, true},
        {"completed", "No", true, true},
        {"completed", "Yes", true, false},
    };
    for (const Case& c : cases) {
        if (c.status) g().store->createStatus("bathboxscene", c.status);
        if (c.key) game::writeBox(g().boxes, "bathroomkey", {{"key", c.key}});
        enter("bathroomscene");
        EXPECT_EQ(bool(inScene("bathroomboxcompleted")), c.box) << (c.key ? c.key : "no box");
        EXPECT_EQ(bool(inScene("bathroomkey")), c.keyShown) << (c.key ? c.key : "no box");
    }
}

TEST_F(BathroomTest, RodsOpenThePanelOnlyWithTheClueAndThenStop) {
    enter("bathboxscene");
    EXPECT_FALSE(shownInScene("Silver Key"));
    EXPECT_EQ(rodLevels(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(inScene("rod1")->x, 332);
    EXPECT_FLOAT_EQ(inScene("rod4")->x, 482);
    // Without the clue the right levels give the ordinary rope sound and leave no status behind.
    solveRods();
    EXPECT_EQ(rodLevels(), (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(lastEffect(), "music/ropesound.mp3");
    EXPECT_EQ(status("bathboxscene"), "");
    EXPECT_TRUE(shownInScene("Box"));

    addDiary("Bathroom Rods");
    // The clue alone opens nothing, as the check runs on a tap. Three taps take rod 4 from 2
    // through 3 and 4 to 1, which is wrong, and the fourth brings it back to 2 and opens the
    // panel.
    raise(4, 3);
    EXPECT_EQ(status("bathboxscene"), "");
    raise(4, 1);
    EXPECT_EQ(status("bathboxscene"), "completed");
    EXPECT_EQ(lastEffect(), "music/draweropen.mp3");
    EXPECT_EQ(info(), "You Correctly Matched The Rails");
    EXPECT_FALSE(hasRow("bathboxscene", "Box"));
    EXPECT_FALSE(shownInScene("Box"));
    EXPECT_TRUE(shownInScene("bathboxopen"));
    EXPECT_TRUE(shownInScene("Silver Key"));
    // The tap is made by coordinates at the x of rod 1. A live rod would go from 3 to 4 here.
    tapAt(332, 300);
    EXPECT_EQ(rodLevels(), (std::vector<int>{3, 1, 4, 2}));
}

// The rods drop at the tap on the arrow, while the old scene is still up: 150 ms later the name is
// unchanged, and by 250 ms the room has taken over.
TEST_F(BathroomTest, LeavingWithThePanelShutDropsTheRodsBeforeTheSceneChanges) {
    enter("bathboxscene");
    raise(2, 3);
    raise(3, 1);
    tap("downarrow");
    EXPECT_EQ(rodLevels(), (std::vector<int>{1, 1, 1, 1}));
    advance(150);
    EXPECT_EQ(screenName(), "bathboxscene");
    advance(100);
    EXPECT_EQ(screenName(), "bathroomscene");
    EXPECT_EQ(lastEffect(), "music/footstep.mp3");
    enter("bathboxscene");
    EXPECT_EQ(rodLevels(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(BathroomTest, AnOpenedPanelShowsTheKeyAndFixedRodsUntilTheKeyIsTaken) {
    addDiary("Bathroom Rods");
    enter("bathboxscene");
    solveRods();
    tap("downarrow");
    advance(300);
    enter("bathroomscene");
    EXPECT_TRUE(inScene("bathroomboxcompleted"));
    EXPECT_TRUE(inScene("bathroomkey"));

    enter("bathboxscene");
    EXPECT_TRUE(shownInScene("bathboxopen"));
    EXPECT_TRUE(shownInScene("Silver Key"));
    EXPECT_FALSE(inScene("Box"));
    EXPECT_EQ(rodLevels(), (std::vector<int>{3, 1, 4, 2}));
    // The rods are still drawn, as rodLevels has just found them, yet this narrower lookup no
    // longer returns them.
    EXPECT_FALSE(e().stage.find("rod1", true));
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    select("Golden Cube");
    tap("Silver Key");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    // The refused cube must be out of the way first, so the bar is closed and given time before
    // the key is tapped again with an empty hand.
    g().hud->closeInventory();
    advance(600);
    tap("Silver Key");
    EXPECT_TRUE(hasItem("Silver Key"));
    // Taking the key removes the box as a hotspot of the room. Its opened picture stays, since
    // that follows the status and not the row.
    EXPECT_FALSE(hasRow("bathroomscene", "Box"));
    EXPECT_EQ(game::readBox(g().boxes, "bathroomkey", "key"), "Yes");
    tap("downarrow");
    // Leaving drops the rods of a shut panel; an opened one keeps the answer on the way out.
    EXPECT_EQ(rodLevels(), (std::vector<int>{3, 1, 4, 2}));
    enter("bathroomscene");
    EXPECT_TRUE(inScene("bathroomboxcompleted"));
    EXPECT_FALSE(inScene("bathroomkey"));
    EXPECT_FALSE(inScene("Box"));
}
