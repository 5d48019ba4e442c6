/*
 * Google Test cases that drive the stone cave and its electric box through the game's own input. A
 * test first puts the store into a state, by deleting stage rows or by playing to it, then enters
 * the scene, taps or uses items, and reads back the screen name, info line, last sound and
 * remaining rows. The cave helpers jump straight to a state, while the electric box tests play the
 * fuse and check that the cave ends up the same way. Store changes last through a whole test, so
 * the order of steps within one matters.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "core/state_store.h"
#include "tests/scenes/stonecave_fixture.h"

class StoneCaveTest : public LateIslandHarness {
public:
    void openDoor() { g().store->deleteStageRecord("stonecavescene", "Close Door"); }
    void takeHandle() { g().store->deleteStageRecord("stonecavescene", "Bucket Handle"); }
    // Leaves the cave as the fitted fuse does: the dark passage and the unfixed box lose their
    // rows, then the store is asked to bring in the fixed box. The door is not touched, so a test
    // that needs the lit passage has to open it as well.
    void fitFuse() {
        g().store->deleteStageRecord("stonecavescene", "Lights Off");
        g().store->deleteStageRecord("stonecavescene", "Electric Box Unfixed");
        g().store->dynamicelectricbox();
    }

protected:
    // Starts from the stage rows and keeps those whose object is on show, so a picture without a
    // row is not reported. Being a set, the result ignores row order, which lets a case list its
    // names freely.
    std::set<std::string> shownRows() {
        std::set<std::string> names;
        for (auto& name : rows("stonecavescene"))
            if (shownInScene(name)) names.insert(name);
        return names;
    }
};

// The cases build on each other, because nothing resets the store between them. The third takes
// just the handle and still expects Open Door, since the second case has already removed Close
// Door; reordering them would break the expectations.
TEST_F(StoneCaveTest, EachStateOfTheCaveShowsItsObjects) {
    struct Case {
        std::string state;
        std::function<void(StoneCaveTest&)> prepare;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"door closed",
         [](StoneCaveTest&) {},
         {"Close Door", "Electric Box Unfixed", "Stone Statue", "Rusty Bags"}},
        {"door open, handle lying",
         [](StoneCaveTest& t) { t.openDoor(); },
         {"Open Door", "Lights Off", "Electric Box Unfixed", "Bucket Handle", "Stone Statue", "Rusty Bags"}},
        {"door open, handle taken",
         [](StoneCaveTest& t) { t.takeHandle(); },
         {"Open Door", "Lights Off", "Electric Box Unfixed", "Stone Statue", "Rusty Bags"}},
        {"fuse fitted",
         [](StoneCaveTest& t) { t.fitFuse(); },
         {"Open Door", "Lights On", "Electric Box Fixed", "Stone Statue", "Rusty Bags"}},
    };
    for (const auto& c : cases) {
        c.prepare(*this);
        enter("stonecavescene");
        EXPECT_EQ(shownRows(), c.shown) << c.state;
    }
    // The open door lies in front of every row.
    auto& children = e().scenes.current()->view().children();
    auto door = inScene("Open Door");
    size_t doorAt = std::find(children.begin(), children.end(), door) - children.begin();
    for (auto& name : rows("stonecavescene")) {
        auto object = inScene(name);
        // Less-or-equal is needed because the loop also reaches Open Door itself. A row whose
        // object is missing from the children gets the child count as its position, which is
        // greater than the door's, and fails.
        EXPECT_LE(std::find(children.begin(), children.end(), object) - children.begin(), long(doorAt))
            << name;
    }
}

TEST_F(StoneCaveTest, HotspotsLeadOnWithTheWalkSound) {
    struct Case {
        std::string hotspot;
        std::string module;
        bool doorOpen, fuse;
    };
    const Case cases[] = {
        {"Close Door", "ancientpuzzlescene", false, false},
        {"Electric Box Unfixed", "electricboxscene", false, false},
        {"Lights On", "cavetunnelscene", true, true},
    };
    for (const auto& c : cases) {
        // The hasRow guard keeps the door from being opened twice in this shared store. The two
        // closed-door cases have to come first, as an opened door is never closed again.
        if (c.doorOpen && hasRow("stonecavescene", "Close Door")) openDoor();
        if (c.fuse) fitFuse();
        enter("stonecavescene");
        tap(c.hotspot);
        EXPECT_EQ(lastEffect(), "music/walk.mp3") << c.hotspot;
        // The sound is due at the tap itself, but the next screen is looked for after the clock
        // has moved on by 400.
        advance(400);
        EXPECT_EQ(screenName(), c.module) << c.hotspot;
    }
}

TEST_F(StoneCaveTest, DarkPassageIsLookOnlyAndTheHandleIsTakenForGood) {
    openDoor();
    enter("stonecavescene");
    tap("Lights Off");
    // A missing room line turns the expected text into "?", so an empty info line cannot pass as a
    // match.
    EXPECT_EQ(info(), g().getClass->roomLine("langStoneCaveScene", "Lights Off").value_or("?"));
    EXPECT_EQ(lastEffect(), "music/house.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "stonecavescene");
    tap("Bucket Handle");
    EXPECT_TRUE(hasItem("Bucket Handle"));
    EXPECT_FALSE(hasRow("stonecavescene", "Bucket Handle"));
    // Entering again shows that the handle is gone from the stored state and not merely hidden for
    // the current visit.
    enter("stonecavescene");
    EXPECT_FALSE(inScene("Bucket Handle"));
    EXPECT_TRUE(shownInScene("Lights Off"));
}

TEST_F(StoneCaveTest, EveryItemUsedInTheCaveGivesTheWrongItemFeedback) {
    openDoor();
    give("Bucket", "images/objects/kitchen/bucket.png");
    enter("stonecavescene");
    for (const char* target : {"Bucket Handle", "Stone Statue"}) {
        // Sampled anew for each target, so exactly one vibration has to come from each wrong use.
        int vib = vibrations();
        use("Bucket", target);
        EXPECT_EQ(lastEffect(), "music/buzz.mp3") << target;
        EXPECT_EQ(vibrations(), vib + 1) << target;
        EXPECT_TRUE(hasRow("stonecavescene", "Bucket Handle"));
        EXPECT_TRUE(hasItem("Bucket"));
        g().hud->closeItemPanel();
    }
}

TEST_F(StoneCaveTest, BackButtonLeavesTheTextOpen) {
    enter("stonecavescene");
    tap("Rusty Bags");
    const std::string line = info();
    // Without this check the comparison at the end could pass on two empty strings.
    ASSERT_FALSE(line.empty());
    // The button's own release, without the free tap that a finger sends after it (that tap
    // reaches the panel's tap-to-close listener whatever the scene does).
    auto button = e().stage.find("downarrow", true);
    ASSERT_TRUE(button);
    eng::Point p = button->contentCentre();
    e().stage.touch(eng::TouchPhase::Began, p.x, p.y);
    e().stage.touch(eng::TouchPhase::Ended, p.x, p.y);
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
    advance(400);
    EXPECT_EQ(screenName(), "stonehousescene");
    EXPECT_EQ(info(), line);
    EXPECT_EQ(g().gotoScene, "stonehousescene");
}

TEST_F(StoneCaveTest, RoomEntryRecordsTheCave) {
    enter("stonecavescene");
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "stonecavescene");
    EXPECT_EQ(g().status, game::SceneStatus::None);
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("stonecavescene").empty());
}

// Adds nothing of its own; it gives the box tests a separate suite name while they keep the cave's
// helpers.
class ElectricBoxTest : public StoneCaveTest {};

TEST_F(ElectricBoxTest, BeforeTheFuseTheHolderOnlyShowsItsLine) {
    give("Bucket Handle", "images/objects/stonecave/buckethandle.png");
    enter("electricboxscene");
    tap("Fuse Missing");
    EXPECT_EQ(info(), g().getClass->roomLine("langStoneCaveScene", "Fuse Missing").value_or("?"));
    int vib = vibrations();
    use("Bucket Handle", "Fuse Missing");
    EXPECT_EQ(vibrations(), vib + 1);
    EXPECT_TRUE(hasRow("electricboxscene", "Fuse Missing"));
}

TEST_F(ElectricBoxTest, FuseLightsTheCaveAndOpensTheWayIntoTheTunnel) {
    // With the door closed the cave shows no passage at all, so it is opened here for the walk
    // into the tunnel at the end.
    openDoor();
    give("Fuse", "images/objects/darkjungle/fuse.png");
    enter("electricboxscene");
    int vib = vibrations();
    use("Fuse", "Fuse Missing");
    EXPECT_FALSE(hasItem("Fuse"));
    EXPECT_FALSE(g().activeSlot);
    EXPECT_TRUE(rows("electricboxscene").empty());
    auto cave = rows("stonecavescene");
    EXPECT_EQ(std::count(cave.begin(), cave.end(), "Lights Off"), 0);
    EXPECT_EQ(std::count(cave.begin(), cave.end(), "Electric Box Unfixed"), 0);
    // The fixed box is expected as the last row, after those that were already there.
    EXPECT_EQ(cave.back(), "Electric Box Fixed");
    EXPECT_EQ(vibrations(), vib + 1);
    EXPECT_EQ(lastEffect(), "music/spark.mp3");
    EXPECT_EQ(info(), success("Fuse Fixed"));
    EXPECT_FALSE(shownInScene("Fuse Missing"));
    EXPECT_FALSE(shownInScene("Electric Box"));
    // The fitted fuse is looked up by its image path and checked at its exact place in the holder.
    auto fuse = picture("images/objects/stonecave/fuse.png");
    ASSERT_TRUE(fuse);
    EXPECT_FLOAT_EQ(fuse->x, 371);
    EXPECT_FLOAT_EQ(fuse->y, 353);

    back();
    EXPECT_EQ(screenName(), "stonecavescene");
    EXPECT_FALSE(inScene("Electric Box Unfixed"));
    EXPECT_TRUE(shownInScene("Electric Box Fixed"));
    tap("Lights On");
    advance(400);
    EXPECT_EQ(screenName(), "cavetunnelscene");
}
