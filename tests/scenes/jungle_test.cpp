/*
 * Plays the backyard and the hollow tree behind it. The backyard is drawn from two kinds of stored
 * state: stage rows decide which hotspots exist, while status entries decide which changed
 * pictures lie beneath them. Lighting the tree writes both, so the last steps of the flashlight
 * test see by play what an earlier test sets up by hand. Counts of sounds and vibrations run on
 * through a test, so they are compared with a value taken just before the tap.
 */
#include "tests/scenes/jungle_fixture.h"

class JungleTest : public IslandHarness {
protected:
    void giveFlashlight() { give("Flashlight", "images/objects/dinning/torch.png"); }
};

TEST_F(JungleTest, BackyardIsTheResumePointAndEveryHotspotLeadsOnEvenWithAnItemSelected) {
    // The open bar covers the foot of the screen, so the box is tapped on its upper part.
    struct Case {
        std::string hotspot, module;
        float x, y;
    };
    const Case cases[] = {{"Hollow Tree", "hollowtreescene", 441, 340},
                          {"Puzzle Box", "puzzleboxscene", 168, 370},
                          {"Rays", "darkjunglescene", 584, 330}};
    giveFlashlight();
    for (const Case& c : cases) {
        enter("backyardscene");
        EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "backyardscene");
        EXPECT_EQ(g().gotoScene, "backyardscene");
        EXPECT_EQ(g().status, game::SceneStatus::None);
        // A selected item would make a tap on an ordinary target a wrong use; these hotspots must
        // lead on regardless, without a buzz and without spending the item.
        select("Flashlight");
        int walks = plays("music/walk.mp3"), buzzes = vibrations();
        tapAt(c.x, c.y);
        advance(400);
        EXPECT_EQ(screenName(), c.module) << c.hotspot;
        EXPECT_EQ(plays("music/walk.mp3"), walks + 1) << c.hotspot;
        EXPECT_EQ(vibrations(), buzzes) << c.hotspot;
        EXPECT_TRUE(hasItem("Flashlight"));
    }
    // Three entries leave a single record, so coming back does not add the room to the map again.
    EXPECT_EQ(g().store->selectMemoryMapOnScene("backyardscene").size(), 1u);
}

TEST_F(JungleTest, BackyardDrawsTheOpenBoxAndTheLitTreeBeneathTheHotspotsLeft) {
    enter("backyardscene");
    EXPECT_FALSE(picture("images/objects/jungle/storedblopen.png"));
    EXPECT_FALSE(picture("images/objects/jungle/hollowtorch.png"));

    // Written before entering, because the pictures are chosen while the scene is built. The
    // status brings the lit tree's picture, and the deleted row takes its hotspot away.
    g().store->createStatus("puzzlebox", "puzzlecompleted");
    g().store->createStatus("hollowtree", "completed");
    g().store->deleteStageRecord("junglescene", "Hollow Tree");
    enter("backyardscene");
    auto box = picture("images/objects/jungle/storedblopen.png");
    auto tree = picture("images/objects/jungle/hollowtorch.png");
    ASSERT_TRUE(box && tree);
    EXPECT_FLOAT_EQ(box->x, 120);
    EXPECT_FLOAT_EQ(box->y, 406);
    EXPECT_FLOAT_EQ(tree->x, 443);
    EXPECT_FLOAT_EQ(tree->y, 382);
    // Depth counts from the bottom, so smaller means further beneath. An absent "Puzzle Box" would
    // give -1 and fail the check as well.
    EXPECT_LT(depthOf(box), depthOf(inScene("Puzzle Box")));
    EXPECT_LT(depthOf(tree), depthOf(inScene("Puzzle Box")));
    EXPECT_FALSE(inScene("Hollow Tree"));
}

TEST_F(JungleTest, BackButtonsClimbToTheStoreRoomAndWalkOutOfTheTree) {
    enter("backyardscene");
    back();
    EXPECT_EQ(screenName(), "storeroomscene");
    EXPECT_EQ(plays("music/ladder.mp3"), 1);
    enter("hollowtreescene");
    int walks = plays("music/walk.mp3");
    back();
    EXPECT_EQ(screenName(), "backyardscene");
    EXPECT_EQ(plays("music/walk.mp3"), walks + 1);
}

TEST_F(JungleTest, FlashlightLightsTheTrunkCopiesTheSymbolsAndClosesTheTreeForGood) {
    giveFlashlight();
    enter("hollowtreescene");
    // Without an item the tap just clicks; the darkness stays until the flashlight is used on it.
    tap("Darkness");
    EXPECT_EQ(plays("music/click.mp3"), 1);
    advance(6000);

    use("Flashlight", "Darkness");
    // The flashlight is used up, and the same tap removes the rows of the darkness and of the
    // backyard's hotspot, so the tree cannot be entered again from there.
    EXPECT_FALSE(hasItem("Flashlight"));
    EXPECT_TRUE(hasDiary("Esoteric Symbols"));
    EXPECT_EQ(status("hollowtree"), "completed");
    EXPECT_FALSE(hasRow("hollowtreescene", "Darkness"));
    EXPECT_FALSE(hasRow("junglescene", "Hollow Tree"));
    EXPECT_FALSE(shownInScene("Darkness"));
    auto torch = picture("images/objects/jungle/torchon.png");
    ASSERT_TRUE(torch);
    // Index plus one equals the number of children just for the last child, so the torch lies over
    // everything else in the scene.
    EXPECT_EQ(depthOf(torch) + 1, int(e().scenes.current()->view().numChildren()));
    EXPECT_EQ(info(), success("Esoteric Symbols"));
    EXPECT_FALSE(shownInScene("downarrow"));
    // The way back stays hidden for about three seconds: still hidden at 2900 ms, shown at 3100.
    advance(2900);
    EXPECT_FALSE(shownInScene("downarrow"));
    advance(200);
    EXPECT_TRUE(shownInScene("downarrow"));

    back();
    EXPECT_EQ(screenName(), "backyardscene");
    EXPECT_TRUE(picture("images/objects/jungle/hollowtorch.png"));
    EXPECT_FALSE(inScene("Hollow Tree"));
}

TEST_F(JungleTest, AnyOtherItemOnTheDarknessIsTheWrongOne) {
    give("Hammer", "images/objects/store/hammer.png");
    enter("hollowtreescene");
    int buzzes = vibrations();
    use("Hammer", "Darkness");
    EXPECT_EQ(vibrations(), buzzes + 1);
    EXPECT_TRUE(hasItem("Hammer"));
    // A wrong use leaves the slot active, so the player can try the hammer elsewhere without
    // selecting it again.
    EXPECT_TRUE(g().activeSlot);
    EXPECT_TRUE(hasRow("hollowtreescene", "Darkness"));
    EXPECT_EQ(status("hollowtree"), "");
}
