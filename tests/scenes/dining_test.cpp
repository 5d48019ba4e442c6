/*
 * Walks the dining room, its almirah and the bonsai view, and checks that what is done once stays
 * done on later visits. The evidence comes from the objects on screen, the stage rows in the store
 * and the stored boxes. The dining room and the almirah view keep separate rows, so finishing
 * something in one view also has to close the ways that lead to it from the other.
 */
#include "tests/scenes/hall_harness.h"

namespace {

constexpr const char* kSilverKey = "images/objects/bathroom/silverkey.png";

}  // namespace

class DiningTest : public HouseHarness {
protected:
    void SetUp() override { standIn("kitchenscene"); }
};

TEST_F(DiningTest, TheHubOpensItsKitchenDoorForGoodAndLeadsBackToTheHall) {
    enter("dinningscene");
    EXPECT_FALSE(inScene("downarrow"));
    EXPECT_FALSE(inScene("dinningalmirah"));
    EXPECT_FALSE(inScene("dinningtorch"));
    EXPECT_FALSE(shown("Door Open"));
    EXPECT_EQ(g().gotoScene, "dinningscene");
    EXPECT_EQ(box("gameProcess", "scene"), "dinningscene");
    EXPECT_TRUE(onMemoryMap("dinningscene"));
    tap("Door Close");
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_TRUE(shown("Door Open"));
    // Entering afresh shows that the opened door was stored: Door Close is no longer built and
    // Door Open leads on at once.
    enter("dinningscene");
    EXPECT_FALSE(inScene("Door Close"));
    go("Door Open");
    EXPECT_EQ(screenName(), "kitchenscene");
    enter("dinningscene");
    go("Hall Door");
    EXPECT_EQ(screenName(), "hallscene");
}

TEST_F(DiningTest, SilverKeyOpensTheAlmirahAndTheFlashlightWaitsUntilTaken) {
    give("Silver Key", kSilverKey);
    enter("almirahscene");
    EXPECT_FALSE(shown("Flashlight"));
    EXPECT_FALSE(e().stage.find("Flashlight", true));
    select("Silver Key");
    tap("Window");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_TRUE(hasItem("Silver Key"));

    // The key is not selected again: the wrong tap on the window left the selection standing, so
    // this tap still uses it.
    tap("Locked Almirah");
    EXPECT_FALSE(hasItem("Silver Key"));
    EXPECT_FALSE(hasRow("dinningscenealmirah", "Locked Almirah"));
    EXPECT_TRUE(shownInScene("almirahopen"));
    EXPECT_TRUE(shown("Flashlight"));
    EXPECT_EQ(lastEffect(), "music/cabinopen.mp3");
    EXPECT_EQ(info(), success("Dinning Room Almirah Opened"));
    EXPECT_EQ(status("almirahscene"), "completed");
    // Left with the flashlight still inside, so the dining room must draw both the open almirah
    // and the torch in it.
    go("downarrow");
    EXPECT_EQ(screenName(), "dinningscene");
    EXPECT_TRUE(shownInScene("dinningalmirah"));
    EXPECT_TRUE(shownInScene("dinningtorch"));

    enter("almirahscene");
    EXPECT_TRUE(shownInScene("almirahopen"));
    tap("Flashlight");
    EXPECT_TRUE(hasItem("Flashlight"));
    // This word makes the dining room drop the torch picture while the open almirah stays.
    EXPECT_EQ(box("dinningtorch", "torch"), "Yes");
    // With the flashlight taken the almirah view has no rows left, and the dining room loses its
    // way in.
    EXPECT_TRUE(g().store->selectStage("dinningscenealmirah").empty());
    EXPECT_FALSE(hasRow("dinningscene", "Almirah"));
    enter("dinningscene");
    EXPECT_TRUE(shownInScene("dinningalmirah"));
    EXPECT_FALSE(inScene("dinningtorch"));
    EXPECT_FALSE(inScene("Almirah"));
}

TEST_F(DiningTest, TheTorchBoxIsNotReadWhileTheAlmirahIsLocked) {
    for (const char* torch : {"No", "Yes"}) {
        // Only the box is written; the almirah's own status stays unset. Whichever word is stored,
        // neither picture may appear, so the lock has to be looked at before the torch.
        auto b = g().boxes.open("dinningtorch");
        b.store("torch", torch);
        b.save();
        enter("dinningscene");
        EXPECT_FALSE(inScene("dinningalmirah")) << torch;
        EXPECT_FALSE(inScene("dinningtorch")) << torch;
    }
}

TEST_F(DiningTest, RustyKeyTakenFirstClosesBothWaysToTheBonsaiAndTheAlmirahStillOpens) {
    enter("almirahscene");
    go("Bonsy Tree");
    EXPECT_EQ(screenName(), "bontreescene");
    tap("Rusty Key");
    EXPECT_TRUE(hasItem("Rusty Key"));
    EXPECT_TRUE(g().store->selectStage("dinningscenebonsy").empty());
    EXPECT_FALSE(hasRow("dinningscene", "Bonsy Tree"));
    // The bonsai is reached from two views, each with a row of its own, and taking the key must
    // delete both.
    EXPECT_FALSE(hasRow("dinningscenealmirah", "Bonsy Tree"));
    // Back from the bonsai goes to the dining room, whichever way the bonsai was reached.
    go("downarrow");
    EXPECT_EQ(screenName(), "dinningscene");
    EXPECT_FALSE(inScene("Bonsy Tree"));

    // The almirah's own puzzle has to work to its end with the bonsai row already gone from that
    // view.
    give("Silver Key", kSilverKey);
    enter("almirahscene");
    EXPECT_FALSE(inScene("Bonsy Tree"));
    select("Silver Key");
    tap("Locked Almirah");
    tap("Flashlight");
    EXPECT_TRUE(hasItem("Flashlight"));
}

TEST_F(DiningTest, TheWindowToTheBonsaiTakesItsTapAndLeavesTheBarOpen) {
    give("Silver Key", kSilverKey);
    enter("almirahscene");
    select("Silver Key");
    // Makes sure that a selection exists before the walk; without it the last check would say
    // nothing about the bar surviving the tap.
    ASSERT_TRUE(g().activeSlot);
    go("Bonsy Tree");
    EXPECT_EQ(screenName(), "bontreescene");
    EXPECT_EQ(lastEffect(), "music/footstep.mp3");
    // No closeInventory and the tap was taken, so the end-of-selection listener never heard it.
    EXPECT_TRUE(g().activeSlot);
}
