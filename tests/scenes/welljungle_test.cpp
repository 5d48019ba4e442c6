/*
 * Plays through the well jungle and the two places with a task beside it, the well and the rock.
 * The bucket is used on the well, the rope is pulled, and the roses can then be taken; at the rock
 * the paint brush clears the dirt. The tests check the pictures of the open scene as well as the
 * stored rows, since those rows decide what a later visit shows. Finishing a place removes its
 * hotspot from welljunglescene.
 */
#include "tests/scenes/jungle_fixture.h"

class WellJungleTest : public IslandHarness {
protected:
    // The long rope is the bucket hanging in the well and the short rope the bucket pulled up,
    // both in stonewellscene; kRope is the rope seen from welljunglescene.
    static constexpr const char* kLongRope = "images/objects/welljungle/longropebucket.png";
    static constexpr const char* kShortRope = "images/objects/welljungle/shortropebucket.png";
    static constexpr const char* kRope = "images/objects/welljungle/rope.png";

    // Ends inside stonewellscene with the bucket used up, so a caller that wants the well jungle
    // has to go back first.
    void lowerBucket() {
        give("Bucket", "images/objects/kitchen/bucket.png");
        enter("stonewellscene");
        use("Bucket", "Well");
    }
    // Works only while the long rope is drawn. A failed ASSERT here leaves this helper but not the
    // calling test, which then goes on and fails at its own checks.
    void pullUp() {
        auto rope = picture(kLongRope);
        ASSERT_TRUE(rope);
        tapAt(rope->x, rope->y - 150);
        advance(50);
    }
};

TEST_F(WellJungleTest, TheWellJungleLeadsToTheWellTheRockAndTheStoneHouseAndBackToTheDarkJungle) {
    struct Case {
        std::string hotspot, module;
    };
    for (const Case& c :
         {Case{"Well", "stonewellscene"}, Case{"Rock", "rockjunglescene"}, Case{"Way", "stonehousescene"}}) {
        enter("welljunglescene");
        EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "welljunglescene");
        tap(c.hotspot);
        advance(400);
        EXPECT_EQ(screenName(), c.module) << c.hotspot;
        back();
        EXPECT_EQ(screenName(), "welljunglescene") << c.hotspot;
    }
    // No bucket has gone down in this test, so the well jungle must not show a rope yet.
    EXPECT_FALSE(picture(kRope));
    back();
    EXPECT_EQ(screenName(), "darkjunglescene");
}

TEST_F(WellJungleTest, TheBucketGoesDownOnTheRopeAndComesUpWithTheRoses) {
    give("Bucket", "images/objects/kitchen/bucket.png");
    enter("stonewellscene");
    EXPECT_FALSE(shownInScene("Roses"));
    tap("Well");
    EXPECT_EQ(plays("music/animal3.mp3"), 1);
    advance(6000);

    use("Bucket", "Well");
    EXPECT_FALSE(hasItem("Bucket"));
    EXPECT_FALSE(hasRow("stonewellscene", "Well"));
    EXPECT_FALSE(shownInScene("Well"));
    EXPECT_EQ(status("stonewellscene"), "completed");
    EXPECT_EQ(plays("music/animal3.mp3"), 2);
    EXPECT_EQ(info(), success("Bucket Into The Well"));
    advance(600);
    EXPECT_FALSE(g().hud->slotCentre("Adventure Diary"));
    auto rope = picture(kLongRope);
    ASSERT_TRUE(rope);
    // Depth counts from 0, so the last child of the view has depth count - 1: with ten children
    // the rope is at 9. It must lie on top of the others.
    EXPECT_EQ(depthOf(rope) + 1, int(e().scenes.current()->view().numChildren()));

    pullUp();
    EXPECT_FALSE(picture(kLongRope));
    EXPECT_TRUE(picture(kShortRope));
    EXPECT_EQ(plays("music/ropesound.mp3"), 1);
    ASSERT_TRUE(shownInScene("Roses"));
    // The roses need the greater depth, or the short rope's picture would cover them.
    EXPECT_GT(depthOf(inScene("Roses")), depthOf(picture(kShortRope)));
}

TEST_F(WellJungleTest, EveryVisitAfterTheBucketWentDownShowsTheLongRopeAndHidesTheRosesUntilPulled) {
    lowerBucket();
    back();
    EXPECT_TRUE(picture(kRope));
    EXPECT_TRUE(inScene("Well"));
    // The second pass enters the scene after the rope was pulled in the first and still expects
    // the long rope: the pull lasts for one visit only.
    for (bool pulledBefore : {false, true}) {
        enter("stonewellscene");
        SCOPED_TRACE(pulledBefore ? "pulled on the visit before" : "left hanging");
        EXPECT_TRUE(picture(kLongRope));
        EXPECT_FALSE(picture(kShortRope));
        EXPECT_FALSE(shownInScene("Roses"));
        pullUp();
        EXPECT_TRUE(shownInScene("Roses"));
    }
    tap("Roses");
    advance(500);
    EXPECT_TRUE(hasItem("Roses"));
    // Taking the roses finishes the well, so its hotspot goes while the rope picture stays in the
    // well jungle.
    EXPECT_FALSE(hasRow("welljunglescene", "Well"));
    back();
    EXPECT_EQ(screenName(), "welljunglescene");
    EXPECT_TRUE(picture(kRope));
    EXPECT_FALSE(inScene("Well"));
}

TEST_F(WellJungleTest, ThePaintBrushUncoversTheCandlePaintingForTheDiary) {
    give("Paint Brush", "images/objects/store/paintbrush.png");
    give("Hammer", "images/objects/store/hammer.png");
    enter("rockjunglescene");
    int buzzes = vibrations();
    // A wrong item comes first: it vibrates once and leaves the Dirt row, so the brush still has
    // something to clear.
    use("Hammer", "Dirt");
    EXPECT_EQ(vibrations(), buzzes + 1);
    EXPECT_TRUE(hasRow("rockjunglescene", "Dirt"));
    g().hud->closeItemPanel();

    use("Paint Brush", "Dirt");
    EXPECT_FALSE(hasItem("Paint Brush"));
    EXPECT_TRUE(hasDiary("Bathroom Rods"));
    EXPECT_FALSE(hasRow("rockjunglescene", "Dirt"));
    EXPECT_FALSE(hasRow("welljunglescene", "Rock"));
    EXPECT_FALSE(shownInScene("Dirt"));
    EXPECT_EQ(info(), success("Candle Oil Painting"));
    EXPECT_EQ(lastEffect(), "music/rub.mp3");
    // The way back stays hidden for about three seconds after the brush is used, so back is called
    // only once the arrow has returned.
    EXPECT_FALSE(shownInScene("downarrow"));
    advance(3100);
    EXPECT_TRUE(shownInScene("downarrow"));
    back();
    EXPECT_EQ(screenName(), "welljunglescene");
    EXPECT_FALSE(inScene("Rock"));
}
