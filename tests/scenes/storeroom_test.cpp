/*
 * Tests the store room as the hub for its boxes. Rows decide which objects can be tapped, while
 * status words decide which open-box pictures are drawn, and the tests set these two apart or
 * together before entering. Other tests walk through the doors that depend on them. The
 * parameterised suite at the end plays the two boxes opened by an item, from the locked box to the
 * prize and back to the store room.
 */
#include "tests/scenes/scene_harness.h"

class StoreRoomTest : public SceneHarness {
protected:
    // Adds a status word for a scene. The name hides the harness's one-argument status() in this
    // class and those derived from it, so the item box test below reads the status from the store.
    void status(const std::string& key, const std::string& word) { g().store->createStatus(key, word); }
    // The cabin button's outcome, as the wall box leaves it.
    void cabinButtonPressed() {
        status("wallboxscene", "completedG");
        status("longcabinscene", "completed");
        g().store->deleteStageRecord("storeroomscene", "Wall Box");
        g().store->deleteStageRecord("storeroomscene", "Long Cabin");
    }
};

// The full list that the overlay tests go through, so that a picture drawn by mistake is caught as
// well as one that is missing.
const char* const kStoreOverlays[] = {"storedblopen",    "storemidopen",   "storerightopen",
                                      "storeplankclose", "storeplankopen", "storecabinopenr",
                                      "storecabinopeng", "longcabinopen"};

TEST_F(StoreRoomTest, AFreshStoreRoomDrawsOnlyTheTiedPlankBeneathItsEightRows) {
    enter("storeroomscene");
    EXPECT_EQ(g().gotoScene, "storeroomscene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("storeroomscene").empty());
    for (const char* overlay : kStoreOverlays)
        EXPECT_EQ(bool(inScene(overlay)), std::string(overlay) == "storeplankclose") << overlay;
    for (const char* row :
         {"Basket", "Double Box", "Long Cabin", "Wall Box", "Power Box", "Mid Box", "Right Box", "Fan"})
        EXPECT_TRUE(shownInScene(row)) << row;
    // The overlay lies beneath the rows.
    auto& children = e().scenes.current()->view().children();
    // Gives the child count for a name that is not found, so a missing overlay fails the
    // comparison instead of passing as the lowest object.
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->name == name) return i;
        return children.size();
    };
    EXPECT_LT(at("storeplankclose"), at("Basket"));
}

// Statuses pile up from case to case, which is why the later lists still hold the boxes opened
// earlier. The wall box gets a new word each time and must show just the picture for the newest
// one: closed plank, open plank, red, then green.
TEST_F(StoreRoomTest, StatusOverlaysFollowTheNewestWords) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> statuses;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {{{"doubleboxscene", "completed"}}, {"storedblopen", "storeplankclose"}},
        {{{"midboxscene", "completed"}, {"rightboxscene", "completed"}},
         {"storedblopen", "storemidopen", "storerightopen", "storeplankclose"}},
        {{{"wallboxscene", "PlankOpen"}},
         {"storedblopen", "storemidopen", "storerightopen", "storeplankopen"}},
        {{{"wallboxscene", "completedR"}},
         {"storedblopen", "storemidopen", "storerightopen", "storecabinopenr"}},
        {{{"wallboxscene", "completedG"}, {"longcabinscene", "completed"}},
         {"storedblopen", "storemidopen", "storerightopen", "storecabinopeng", "longcabinopen"}},
    };
    for (const Case& c : cases) {
        for (auto& [key, word] : c.statuses) status(key, word);
        enter("storeroomscene");
        for (const char* overlay : kStoreOverlays) {
            bool wanted = std::find(c.drawn.begin(), c.drawn.end(), overlay) != c.drawn.end();
            EXPECT_EQ(bool(inScene(overlay)), wanted) << overlay << " after " << c.statuses.front().first;
        }
    }
}

// The fresh store still has the Wall Box row, so a tap aimed at the power box leads on to the wall
// box scene.
TEST_F(StoreRoomTest, PowerBoxTapReachesTheWallBoxBeneath) {
    enter("storeroomscene");
    tap("Power Box");
    advance(400);
    EXPECT_EQ(screenName(), "wallboxscene");
}

TEST_F(StoreRoomTest, WithoutTheWallBoxThePowerBoxOnlySoundsOncePerVisit) {
    cabinButtonPressed();
    // The second visit shows that the limit of one sound belongs to a visit and starts again on
    // entry.
    for (int visit = 0; visit < 2; ++visit) {
        enter("storeroomscene");
        int before = plays("music/footstep.mp3");
        tap("Power Box");
        advance(400);
        EXPECT_EQ(screenName(), "storeroomscene");
        EXPECT_EQ(plays("music/footstep.mp3"), before + 1);
        // Touches a fixed point instead of looking the object up by name. The sound count must not
        // move, though the row is still there.
        e().stage.finger(530, 204);
        advance(400);
        EXPECT_EQ(plays("music/footstep.mp3"), before + 1);
        EXPECT_TRUE(hasRow("storeroomscene", "Power Box"));
    }
}

TEST_F(StoreRoomTest, TheOpenLongCabinLeadsIntoItWithoutASound) {
    cabinButtonPressed();
    enter("storeroomscene");
    EXPECT_FALSE(inScene("Long Cabin"));
    EXPECT_FALSE(inScene("Wall Box"));
    // Counts all audio events, not one named sound, so a sound of whatever kind at the tap would
    // fail the test.
    size_t sounds = e().audio.events().size();
    tap("longcabinopen");
    EXPECT_EQ(e().audio.events().size(), sounds);
    advance(400);
    EXPECT_EQ(screenName(), "cabinstorescene");
    EXPECT_TRUE(shownInScene("Jungle View"));
    tap("Teddy Bear");
    EXPECT_EQ(lastEffect(), "music/click.mp3");
    tap("downarrow");
    advance(400);
    EXPECT_EQ(screenName(), "storeroomscene");
}

TEST_F(StoreRoomTest, RightAfterTheCabinButtonTheLongCabinTextShowsOnce) {
    // Sets by hand what the wall box's button leaves behind.
    g().cabinOpen = true;
    advance(2100);
    // Shown directly, without enter(), so the steps below count from this moment: the text must
    // still be absent at 700 and present at 900.
    ASSERT_TRUE(e().scenes.show("storeroomscene", eng::Effect::None));
    EXPECT_FALSE(g().cabinOpen);
    advance(700);
    EXPECT_NE(info(), "This Seems To Be The Way To The Backyard");
    advance(200);
    EXPECT_EQ(info(), "This Seems To Be The Way To The Backyard");
    g().hud->closeItemTopPanel();
    // The flag was cleared by the first entry, so this one must leave the info line empty.
    enter("storeroomscene");
    EXPECT_EQ(info(), "");
}

TEST_F(StoreRoomTest, BoxItemsOnTheStoreRoomsOwnObjectsAreWrong) {
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    enter("storeroomscene");
    for (const char* object : {"Long Cabin", "Fan"}) {  // the basket lies under the chest
        select("Golden Cube");
        int buzzes = plays("music/buzz.mp3");
        tap(object);
        EXPECT_EQ(plays("music/buzz.mp3"), buzzes + 1) << object;
        g().hud->closeInventory();
        advance(600);
    }
    EXPECT_TRUE(hasItem("Golden Cube"));
}

// The two boxes that an item opens, from the closed box to the emptied one.
struct ItemBoxCase {
    const char* module;
    const char* key;
    const char* keyImage;
    const char* lock;
    const char* prize;
    const char* opened;
    const char* text;
    // The sound heard last on opening, as the test looks at nothing but the latest effect.
    const char* lastSound;
    const char* accessRow;
    const char* storeOverlay;
};

class StoreRoomItemBoxTest : public StoreRoomTest, public ::testing::WithParamInterface<ItemBoxCase> {};

TEST_P(StoreRoomItemBoxTest, TheKeyOpensTheBoxAndThePrizeEmptiesIt) {
    const ItemBoxCase c = GetParam();
    give(c.key, c.keyImage);
    give("Sharp Knife", "images/objects/kitchen/knife.png");
    enter(c.module);
    EXPECT_FALSE(shownInScene(c.prize));
    EXPECT_FALSE(inScene(c.opened));
    // The wrong item goes first, while the lock is still there to refuse it.
    select("Sharp Knife");
    tap(c.lock);
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_TRUE(hasItem("Sharp Knife"));
    g().hud->closeInventory();
    advance(600);

    select(c.key);
    tap(c.lock);
    EXPECT_FALSE(hasItem(c.key));
    EXPECT_FALSE(hasRow(c.module, c.lock));
    EXPECT_EQ(g().store->getStatus(c.module).front().status, "completed");
    EXPECT_FALSE(shownInScene(c.lock));
    EXPECT_TRUE(shownInScene(c.opened));
    EXPECT_TRUE(shownInScene(c.prize));
    EXPECT_EQ(lastEffect(), c.lastSound);
    EXPECT_EQ(info(), c.text);

    // Left without the prize: the next visit shows the open box with the prize in front.
    enter(c.module);
    EXPECT_TRUE(shownInScene(c.opened));
    EXPECT_TRUE(shownInScene(c.prize));
    auto& children = e().scenes.current()->view().children();
    // Children are drawn in order, so the earlier position puts the open box behind its prize.
    EXPECT_TRUE(std::find(children.begin(), children.end(), inScene(c.opened)) <
                std::find(children.begin(), children.end(), inScene(c.prize)));
    tap(c.prize);
    EXPECT_TRUE(hasItem(c.prize));
    EXPECT_FALSE(hasRow("storeroomscene", c.accessRow));
    enter("storeroomscene");
    EXPECT_FALSE(inScene(c.accessRow));
    EXPECT_TRUE(shownInScene(c.storeOverlay));
}

// Both boxes run through the same steps. For instance, the Golden Cube on the Cube System opens
// the double box and uncovers the Paint Brush.
INSTANTIATE_TEST_SUITE_P(
    StoreRoom, StoreRoomItemBoxTest,
    ::testing::Values(ItemBoxCase{"doubleboxscene", "Golden Cube", "images/objects/bedroom/goldencube.png",
                                  "Cube System", "Paint Brush", "doubleboxopened",
                                  "Inside There Is A Paintbrush", "music/complete.mp3", "Double Box",
                                  "storedblopen"},
                      ItemBoxCase{"rightboxscene", "Rusty Key", "images/objects/dinning/rustykey.png",
                                  "Rusty Box", "Hammer", "rightboxopened",
                                  "You Opened An Old Box With A Rusty Key", "music/boxopen.mp3", "Right Box",
                                  "storerightopen"}));
