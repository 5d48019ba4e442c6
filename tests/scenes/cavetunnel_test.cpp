/*
 * Follows the ladder through the cave tunnel: set against the statue it opens the way up to the
 * star pendant, and on other objects it is refused. Placing the ladder and taking the pendant both
 * rewrite the rows of the tunnel, and the tests compare the whole list of rows so that a leftover
 * or an extra one is noticed. The way on to the boat side and the way back are checked as well.
 */
#include "core/state_store.h"
#include "tests/scenes/stonecave_fixture.h"

class CaveTunnelTest : public LateIslandHarness {
protected:
    void giveLadder() { give("Ladder", "images/objects/boatside/ladder.png"); }
};

TEST_F(CaveTunnelTest, LadderAgainstTheStatueLeadsUpAtOnce) {
    giveLadder();
    enter("cavetunnelscene");
    use("Ladder", "Cave Statue");
    EXPECT_FALSE(hasItem("Ladder"));
    // Cave Statue has given way to Ladder With Statue. The pendant still hangs there, since
    // placing the ladder does not take it.
    EXPECT_EQ(rows("cavetunnelscene"),
              (std::vector<std::string>{"Cave End", "Cave Lighting", "Ladder With Statue",
                                        "Star Pendant Hanging"}));
    EXPECT_FALSE(shownInScene("Cave Statue"));
    EXPECT_EQ(lastEffect(), "music/complete.mp3");
    EXPECT_EQ(info(), success("Ladder Placed"));
    auto ladder = picture("images/objects/cavetunnel/ladderstatue.png");
    ASSERT_TRUE(ladder);
    EXPECT_FLOAT_EQ(ladder->x, 534);
    EXPECT_FLOAT_EQ(ladder->y, 258);
    // Tapped in the same visit, so the new hotspot has to work without the scene being entered
    // again.
    tap("Ladder With Statue");
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "cavestatuescene");
}

TEST_F(CaveTunnelTest, OnTheNextVisitTheLadderAndThePendantBothLeadUp) {
    giveLadder();
    enter("cavetunnelscene");
    use("Ladder", "Cave Statue");
    for (const char* hotspot : {"Ladder With Statue", "Star Pendant Hanging"}) {
        // Following a hotspot leaves the tunnel, so each one gets its own entry. The ladder stays
        // placed between them, as it is kept in the store.
        enter("cavetunnelscene");
        tap(hotspot);
        advance(400);
        EXPECT_EQ(screenName(), "cavestatuescene") << hotspot;
    }
}

TEST_F(CaveTunnelTest, LadderOnAnythingButTheStatueIsTheWrongItem) {
    giveLadder();
    enter("cavetunnelscene");
    for (const char* target : {"Star Pendant Hanging", "Cave Lighting"}) {
        // Read anew for each target, so that each refusal has to add a vibration of its own.
        int vib = vibrations();
        use("Ladder", target);
        EXPECT_EQ(vibrations(), vib + 1) << target;
        EXPECT_EQ(lastEffect(), "music/buzz.mp3") << target;
        EXPECT_TRUE(hasItem("Ladder"));
        EXPECT_TRUE(hasRow("cavetunnelscene", "Cave Statue"));
        // The refused ladder stays in the inventory, and the panel is closed before it is used on
        // the next target.
        g().hud->closeItemPanel();
    }
    // The hanging pendant is out of reach: it leads nowhere.
    tap("Star Pendant Hanging");
    advance(400);
    EXPECT_EQ(screenName(), "cavetunnelscene");
}

TEST_F(CaveTunnelTest, PendantTakenLeavesTheLadderAndAnEmptyStatue) {
    giveLadder();
    enter("cavetunnelscene");
    use("Ladder", "Cave Statue");
    enter("cavestatuescene");
    tap("Star Pendant");
    EXPECT_TRUE(hasItem("Star Pendant"));
    EXPECT_FALSE(hasRow("cavestatuescene", "Star Pendant"));
    // The pendant is taken in the statue scene, yet its hanging picture in the tunnel has to go
    // too. That leaves three rows of the four there were after the ladder was placed.
    EXPECT_EQ(rows("cavetunnelscene"),
              (std::vector<std::string>{"Cave End", "Cave Lighting", "Ladder With Statue"}));
    back();
    EXPECT_EQ(screenName(), "cavetunnelscene");
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
    tap("Ladder With Statue");
    advance(400);
    EXPECT_EQ(screenName(), "cavestatuescene");
    // The ladder still leads up, but with the pendant taken the statue scene has no rows left.
    EXPECT_TRUE(rows("cavestatuescene").empty());
}

TEST_F(CaveTunnelTest, CaveEndLeadsToTheBoatSideAndBackIsTheStoneCave) {
    enter("cavetunnelscene");
    EXPECT_EQ(g().gotoScene, "cavetunnelscene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("cavetunnelscene").empty());
    tap("Cave End");
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "boatsidescene");
    // Entered directly, without coming from the stone cave, to show that the way back does not
    // depend on the way in.
    enter("cavetunnelscene");
    back();
    EXPECT_EQ(screenName(), "stonecavescene");
}
