/*
 * Plays through the bedroom and its close-ups of the mirror table, drawer and painting. The main
 * thread is the flower base: used on the mirror, it unlocks the drawer, whose golden cube then
 * goes into the inventory. The use writes its lasting changes at once and leaves the pictures,
 * sounds and return to timers, so the tests count milliseconds from that tap. Rows missing from
 * one scene's records explain what another scene stops showing.
 */
#include "tests/scenes/scene_harness.h"

class BedroomTest : public SceneHarness {
protected:
    // Returns right after the tap without moving time on, so callers can count their advance calls
    // from the use of the item.
    void useFlowerBase() {
        give("Flower Base", "images/objects/store/flowerbase.png");
        enter("bedmirrorscene");
        select("Flower Base");
        tap("Flower Impression");
    }
};

TEST_F(BedroomTest, RoomEntryAndTheBathroomDoorThatOpensForGood) {
    enter("bedroomscene");
    EXPECT_EQ(g().gotoScene, "bedroomscene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("bedroomscene").empty());
    EXPECT_FALSE(shownInScene("opendrawer"));
    EXPECT_FALSE(shownInScene("Door Open"));
    tap("Door Close");
    EXPECT_EQ(lastEffect(), "music/slidingdoor.mp3");
    EXPECT_TRUE(shownInScene("Door Open"));
    // The opened door is remembered by the deleted row, which is why the later entry shows it open
    // without another tap.
    EXPECT_FALSE(hasRow("bedroomscene", "Door Close"));
    advance(500);
    tap("Door Open");
    advance(400);
    EXPECT_EQ(screenName(), "bathroomscene");
    enter("bedroomscene");
    EXPECT_TRUE(shownInScene("Door Open"));
    EXPECT_FALSE(inScene("Door Close"));
}

TEST_F(BedroomTest, TheHotspotsLeadToTheirCloseUps) {
    // Each round goes there and back, so the down arrow of each close-up is covered too.
    for (auto [hotspot, module] :
         {std::pair{"Mirror Table", "bedmirrorscene"}, std::pair{"Drawer", "beddrawerscene"},
          std::pair{"Painting", "bedpaintingscene"}}) {
        enter("bedroomscene");
        tap(hotspot);
        advance(400);
        EXPECT_EQ(screenName(), module);
        tap("downarrow");
        advance(400);
        EXPECT_EQ(screenName(), "bedroomscene");
    }
}

// With no item in use, a tap on the locked drawer gives the lock sound and nothing else.
TEST_F(BedroomTest, TheDrawerIsLockedUntilTheMirrorIsSolved) {
    enter("beddrawerscene");
    EXPECT_TRUE(shownInScene("Drawer"));
    EXPECT_FALSE(shownInScene("Golden Cube"));
    EXPECT_FALSE(shownInScene("draweropen"));
    tap("Drawer");
    EXPECT_EQ(lastEffect(), "music/drawerlock.mp3");
    EXPECT_FALSE(hasItem("Golden Cube"));
}

TEST_F(BedroomTest, FlowerBaseOpensTheDrawerAndTheMirrorReturnsByItself) {
    useFlowerBase();
    // Everything is recorded at the use.
    EXPECT_EQ(info(), "A Flower Impression Set Into The Dresser");
    EXPECT_FALSE(hasItem("Flower Base"));
    EXPECT_FALSE(hasRow("bedroommirrorscene", "Flower Impression"));
    EXPECT_FALSE(hasRow("bedroomscene", "Mirror Table"));
    EXPECT_FALSE(hasRow("bedroomdrawerscene", "Drawer"));
    EXPECT_EQ(g().store->getStatus("bedmirrorscene").front().status, "completed");
    EXPECT_FALSE(shownInScene("Flower Impression"));
    EXPECT_FALSE(shown("downarrow"));
    EXPECT_EQ(lastEffect(), "music/complete.mp3");
    auto base = inScene("flowerbasescene");
    // The picture is read through this pointer below, so the test has to stop here if it is
    // missing.
    ASSERT_TRUE(base);
    EXPECT_LT(base->alpha, 0.1f);
    // At 1100 ms the base has faded in fully and the drawer picture is not there yet; it appears
    // by 2100 ms, together with its sound and text.
    advance(1100);
    EXPECT_FLOAT_EQ(base->alpha, 1.0f);
    EXPECT_FALSE(inScene("mirrordrawer"));
    advance(1000);  // 2100 ms after the use
    EXPECT_TRUE(shownInScene("mirrordrawer"));
    EXPECT_EQ(lastEffect(), "music/draweropen.mp3");
    EXPECT_EQ(info(), "Let's See What's Inside The Drawer");
    EXPECT_EQ(screenName(), "bedmirrorscene");
    // This makes 3400 ms since the use, by which time the room has come back without a tap.
    advance(1300);
    EXPECT_EQ(screenName(), "bedroomscene");

    advance(1000);
    EXPECT_TRUE(shownInScene("opendrawer"));
    EXPECT_FALSE(inScene("Mirror Table"));
    tap("Drawer");
    advance(1000);
    ASSERT_EQ(screenName(), "beddrawerscene");
    EXPECT_TRUE(shownInScene("draweropen"));
    EXPECT_TRUE(shownInScene("Golden Cube"));
    tap("Golden Cube");
    EXPECT_TRUE(hasItem("Golden Cube"));
    // The cube's removal takes the Drawer hotspot out of the room. Drawer 2 and the open drawer
    // picture remain.
    EXPECT_FALSE(hasRow("bedroomscene", "Drawer"));
    enter("bedroomscene");
    EXPECT_FALSE(inScene("Drawer"));
    EXPECT_TRUE(shownInScene("Drawer 2"));
    EXPECT_TRUE(shownInScene("opendrawer"));
}

// Once the player has gone elsewhere, the drawer's sound and text still come but the return is dropped.
TEST_F(BedroomTest, ReturnAfterTheFlowerBaseIsDroppedWhenThePlayerHasLeft) {
    useFlowerBase();
    advance(500);
    ASSERT_TRUE(e().scenes.show("bedpaintingscene", eng::Effect::CrossFade));
    // The plays are counted before the wait, so that the sound is known to come exactly once more
    // after the player has left.
    int drawerSounds = plays("music/draweropen.mp3");
    advance(1600);  // 2100 ms after the use
    EXPECT_EQ(plays("music/draweropen.mp3"), drawerSounds + 1);
    EXPECT_EQ(info(), "Let's See What's Inside The Drawer");
    // The total is now 4100 ms, well past the 3400 ms by which the return happens when the player
    // stays.
    advance(2000);
    EXPECT_EQ(screenName(), "bedpaintingscene");
}

TEST_F(BedroomTest, ItemsOnObjectsTheyDoNotFitGiveTheWrongItemFeedback) {
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    const std::pair<const char*, const char*> targets[] = {
        {"bedroomscene", "Drawer 2"},           {"bedroomscene", "Door Close"},
        {"bedpaintingscene", "Painting Scene"}, {"bedmirrorscene", "Flower Impression"},
        {"beddrawerscene", "Drawer"},
    };
    for (auto [module, object] : targets) {
        SCOPED_TRACE(object);
        enter(module);
        select("Golden Cube");
        // Each round leaves the buzz as the last effect, so looking at that alone would pass even
        // if the next tap made no sound. The count has to grow by one.
        int buzzes = plays("music/buzz.mp3");
        tap(object);
        EXPECT_EQ(plays("music/buzz.mp3"), buzzes + 1);
        EXPECT_TRUE(hasItem("Golden Cube"));
        EXPECT_TRUE(shownInScene(object));
        // Puts the cube away, so the next round starts with a closed bar and makes its own
        // selection.
        g().hud->closeInventory();
    }
    EXPECT_TRUE(hasRow("bedroomscene", "Door Close"));
    EXPECT_TRUE(hasRow("bedroommirrorscene", "Flower Impression"));
}
