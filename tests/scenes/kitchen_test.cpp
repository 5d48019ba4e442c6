/*
 * Plays the kitchen with its counter and fridge close-ups. Taking something in a close-up changes
 * the close-up's own rows and also what the kitchen draws: the knife and bucket pictures go once
 * their boxes read "Yes", and a hotspot goes when its row is deleted. The tests therefore act in
 * the close-up first and then return to the kitchen to see the result.
 */
#include <algorithm>

#include "tests/scenes/hall_harness.h"

namespace {

constexpr const char* kHandle = "images/objects/stonecave/buckethandle.png";

}  // namespace

class KitchenTest : public HouseHarness {};

TEST_F(KitchenTest, EntryDripsAtFullVolumeDrawsTheCounterAndRecordsTheRoom) {
    enter("kitchenscene");
    // effectVolume gives -1 for a sound that was not played, so this one check covers both the
    // playing and the volume.
    EXPECT_FLOAT_EQ(effectVolume("music/waterdrops.mp3"), 1.0f);
    EXPECT_EQ(g().gotoScene, "kitchenscene");
    EXPECT_EQ(box("gameProcess", "scene"), "kitchenscene");
    EXPECT_TRUE(onMemoryMap("kitchenscene"));
    auto& rows = e().scenes.current()->view().children();
    auto at = [&](const std::shared_ptr<eng::DisplayObject>& o) {
        return std::find(rows.begin(), rows.end(), o) - rows.begin();
    };
    auto knife = inScene("kitchenknife");
    auto counter = inScene("Counter");
    // Needed before the comparison: for an absent object the search returns the number of
    // children, which would pass as lying above the counter.
    ASSERT_TRUE(knife && counter && inScene("kitchenbucket"));
    // Both pictures lie over the rows.
    EXPECT_GT(at(knife), at(counter));
    go("Fridge");
    EXPECT_EQ(screenName(), "fridgescene");
    go("downarrow");
    EXPECT_EQ(screenName(), "kitchenscene");
    go("downarrow");
    EXPECT_EQ(screenName(), "dinningscene");
}

TEST_F(KitchenTest, KnifeTakenLeavesTheVegetablesForThisVisitAndTheBucketDrawn) {
    enter("counterscene");
    tap("Sharp Knife");
    EXPECT_TRUE(hasItem("Sharp Knife"));
    EXPECT_EQ(box("kitchenknife", "knife"), "Yes");
    EXPECT_FALSE(hasRow("kitchenscenecounter", "Vegetables"));
    // The row is already deleted but the picture stays for this visit; the next entry builds from
    // the rows and leaves it out.
    EXPECT_TRUE(shown("Vegetables"));
    enter("counterscene");
    EXPECT_FALSE(inScene("Vegetables"));
    enter("kitchenscene");
    EXPECT_FALSE(inScene("kitchenknife"));
    EXPECT_TRUE(shownInScene("kitchenbucket"));
}

TEST_F(KitchenTest, OnlyTheHandleOnTheBucketMendsIt) {
    give("Bucket Handle", kHandle);
    give("Roses", "images/objects/welljungle/roses.png");
    enter("counterscene");
    struct Case {
        std::string item, object;
    };
    // Two ways to be wrong: the wrong item on the bucket, and the right item on another object.
    // Neither may touch the bucket's row.
    for (const Case& c : {Case{"Roses", "Bucket"}, Case{"Bucket Handle", "Vegetables"}}) {
        select(c.item);
        tap(c.object);
        EXPECT_EQ(lastEffect(), "music/buzz.mp3") << c.item << " on " << c.object;
        EXPECT_TRUE(hasRow("kitchenscenecounter", "Bucket"));
        g().hud->closeItemPanel();
    }
    // With the knife gone as well, mending the bucket leaves the counter with nothing to take, the
    // state in which the kitchen must lose the hotspot and both pictures.
    tap("Sharp Knife");
    select("Bucket Handle");
    tap("Bucket");
    EXPECT_FALSE(hasItem("Bucket Handle"));
    // The handle is exchanged for the mended bucket, which has its slot in the bar at once.
    EXPECT_TRUE(hasItem("Bucket"));
    EXPECT_TRUE(g().hud->slotCentre("Bucket").has_value());
    EXPECT_FALSE(hasRow("kitchenscenecounter", "Bucket"));
    EXPECT_FALSE(shownInScene("Bucket"));
    EXPECT_FALSE(hasRow("kitchenscene", "Counter"));
    EXPECT_EQ(box("kitchenbucket", "bucket"), "Yes");
    EXPECT_EQ(lastEffect(), "music/complete.mp3");
    EXPECT_EQ(info(), success("Bucket Fixed"));
    go("downarrow");
    EXPECT_EQ(screenName(), "kitchenscene");
    EXPECT_FALSE(inScene("Counter"));
    EXPECT_FALSE(inScene("kitchenknife"));
    EXPECT_FALSE(inScene("kitchenbucket"));
}

TEST_F(KitchenTest, FridgeGivesTheMagicBallOnlyWithoutAnItemSelected) {
    give("Roses", "images/objects/welljungle/roses.png");
    enter("fridgescene");
    // A selected item turns the tap into a wrong use, so the clue has to wait until the panel is
    // closed.
    select("Roses");
    tap("Fridge Scene");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_FALSE(hasDiary("Magic Ball"));
    g().hud->closeItemPanel();
    tap("Fridge Scene");
    EXPECT_EQ(diaryRows("Magic Ball"), 1);
    EXPECT_FALSE(shown("Fridge Scene"));
    // One tap deletes the row here and the one in the kitchen, so the clue cannot be collected
    // twice.
    EXPECT_FALSE(hasRow("fridgescene", "Fridge Scene"));
    EXPECT_FALSE(hasRow("kitchenscene", "Fridge"));
    enter("kitchenscene");
    EXPECT_FALSE(inScene("Fridge"));
}
