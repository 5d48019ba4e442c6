/*
 * Covers the motor boat, from the ladder beside it to the key in its ignition. The key goes in
 * only after two separate steps, mending the wire with tape and having the map in the diary, and
 * the tests set these up one by one through the fixture's helpers. They then compare rows, sounds,
 * vibrations and texts, because the two refusals differ in their feedback as well as in their
 * cause.
 */
#include <algorithm>

#include "core/state_store.h"
#include "tests/scenes/stonecave_fixture.h"

class BoatTest : public LateIslandHarness {
protected:
    void giveKey() { give("Motor Boat Key", "images/objects/scene1/motorboatkeys.png"); }
    void giveTape() { give("Duct Tape", "images/objects/study/tape.png"); }
    // Leaves the store as the tape does, with the Broken Wire row gone, but without playing that
    // step. Call it before entering the boat if the scene is to draw the mended wire.
    void mendWire() { g().store->deleteStageRecord("insideboatscene", "Broken Wire"); }
    void giveMap() { addDiary("My Journey Map", "images/adventurebook/myjourneymap.png"); }
};

TEST_F(BoatTest, BoatSideLeadsInsideAndOffersTheLadder) {
    enter("boatsidescene");
    EXPECT_EQ(g().gotoScene, "boatsidescene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("boatsidescene").empty());
    tap("Ladder");
    EXPECT_TRUE(hasItem("Ladder"));
    EXPECT_FALSE(hasRow("boatsidescene", "Ladder"));
    tap("Motor Boat");
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "insideboatscene");
    back();
    EXPECT_EQ(screenName(), "boatsidescene");
    // The ladder was taken before the trip inside, and coming back must not bring it out again.
    EXPECT_FALSE(inScene("Ladder"));
    back();
    EXPECT_EQ(screenName(), "cavetunnelscene");
}

TEST_F(BoatTest, InsideTheBoatIsARoomWithoutAMapEntryAndTheNormalPanel) {
    // Set to another mode first, so that Normal afterwards shows that entering the boat changed
    // it.
    g().message = game::InfoPanelMode::Ending;
    enter("insideboatscene");
    EXPECT_EQ(g().message, game::InfoPanelMode::Normal);
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "insideboatscene");
    EXPECT_TRUE(g().store->selectMemoryMapOnScene("insideboatscene").empty());
    EXPECT_TRUE(shownInScene("Ignition"));
    EXPECT_TRUE(shownInScene("Broken Wire"));
    EXPECT_FALSE(shownInScene("Fixed Wire"));
}

TEST_F(BoatTest, DuctTapeMendsTheWireForGood) {
    giveTape();
    enter("insideboatscene");
    useAt("Duct Tape", 607, 380);  // the open bar covers the wire's lower part
    EXPECT_FALSE(hasItem("Duct Tape"));
    EXPECT_FALSE(hasRow("insideboatscene", "Broken Wire"));
    EXPECT_TRUE(shownInScene("Fixed Wire"));
    EXPECT_FALSE(shownInScene("Broken Wire"));
    EXPECT_EQ(lastEffect(), "music/spark.mp3");
    EXPECT_EQ(info(), success("Wires Fixed"));
    // A second entry builds the scene from the store, which proves that the mending is kept there
    // and not just in the pictures of the first visit.
    enter("insideboatscene");
    EXPECT_TRUE(shownInScene("Fixed Wire"));
    EXPECT_FALSE(inScene("Broken Wire"));
}

TEST_F(BoatTest, TheKeyGoesInOnlyWithTheWireMendedAndTheMapInTheDiary) {
    const auto& boatTexts = g().getClass->data().errorMessagesForBoat;
    struct Case {
        std::string what;
        bool mended, map;
        bool goesIn;
        int vibrations;
        std::string sound;  // the effect asked for, "" for none
    };
    // A broken wire is treated as a wrong use, with a buzz, one vibration and one of the boat's
    // error texts. A missing map is a plain hint: its own text, no sound and no vibration.
    const Case cases[] = {
        {"wire broken", false, true, false, 1, "music/buzz.mp3"},
        {"no map", true, false, false, 0, ""},
        {"wire mended and map", true, true, true, 0, "music/complete.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress carries over between rounds otherwise: the first case puts the map into the
        // diary, and the second needs it to be missing.
        g().store->resetAllProgress();
        g().hud->deleteInventory("Motor Boat Key");  // the bar as the reset left the inventory
        if (c.mended) mendWire();
        if (c.map) giveMap();
        giveKey();
        enter("insideboatscene");
        int vib = vibrations();
        // Remembers how many audio events there are already, so that the loop below looks just at
        // those caused by the use and not at the sounds of entering.
        size_t events = e().audio.events().size();
        use("Motor Boat Key", "Ignition");
        EXPECT_EQ(vibrations() - vib, c.vibrations);
        EXPECT_EQ(hasItem("Motor Boat Key"), !c.goesIn);
        EXPECT_EQ(hasRow("insideboatscene", "Ignition"), !c.goesIn);
        EXPECT_EQ(hasRow("insideboatscene", "Key Inserted"), c.goesIn);
        bool played = false;
        for (size_t i = events; i < e().audio.events().size(); ++i) {
            const auto& ev = e().audio.events()[i];
            // Effects are picked out by their channel, so other audio does not disturb the check.
            // The flag is needed for the case without a sound: a loop that finds nothing would
            // otherwise pass for the other cases too.
            if (ev.kind == eng::AudioEvent::Play && ev.channel == 9) {
                EXPECT_EQ(ev.path, c.sound);
                played = true;
            }
        }
        EXPECT_EQ(played, !c.sound.empty());
        if (c.goesIn) {
            EXPECT_EQ(info(), success("Key Inserted"));
            EXPECT_FALSE(shownInScene("Ignition"));
            auto key = picture("images/objects/boatside/keyinserted.png");
            ASSERT_TRUE(key);
            EXPECT_FLOAT_EQ(key->x, 579);
            EXPECT_FLOAT_EQ(key->y, 303);
        } else if (c.mended) {
            EXPECT_EQ(info(), success("Map Missing Message"));
            // After the hint the slot is still active, unlike a key that has gone in and left the
            // inventory.
            EXPECT_TRUE(g().activeSlot);
        } else {
            // The text can be any one of the list, so the test asks for membership and not for a
            // fixed sentence.
            EXPECT_NE(std::find(boatTexts.begin(), boatTexts.end(), info()), boatTexts.end()) << info();
        }
        g().hud->closeItemPanel();
    }
}

// A refusal leaves no trace: the key stays, and once the map is in the diary the same use succeeds
// within the same visit. The panel is closed in between so that use can start over.
TEST_F(BoatTest, AfterTheMapIsTakenTheSameKeyWorks) {
    mendWire();
    giveKey();
    enter("insideboatscene");
    use("Motor Boat Key", "Ignition");
    EXPECT_TRUE(hasItem("Motor Boat Key"));
    g().hud->closeItemPanel();
    giveMap();
    use("Motor Boat Key", "Ignition");
    EXPECT_FALSE(hasItem("Motor Boat Key"));
    EXPECT_TRUE(hasRow("insideboatscene", "Key Inserted"));
}

// The map is missing here on purpose or not at all noticed: the tape still gets the buzz and the
// vibration, where the key would get the silent hint about the map.
TEST_F(BoatTest, AnyOtherItemInTheBoatIsTheWrongItem) {
    giveTape();
    mendWire();
    giveKey();
    enter("insideboatscene");
    int vib = vibrations();
    use("Duct Tape", "Ignition");
    EXPECT_EQ(vibrations(), vib + 1);
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_TRUE(hasItem("Duct Tape"));
    EXPECT_TRUE(hasRow("insideboatscene", "Ignition"));
}
