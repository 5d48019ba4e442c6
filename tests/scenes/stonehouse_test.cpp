/*
 * Tests the stone house from the closed door, through the maze that leads to the word puzzle, to
 * the open door into the cave. They tap or use items on the scene's objects and compare screens,
 * texts, vibrations and sound counts with values taken beforehand. The state after the puzzle is
 * made by deleting rows before entry, so the puzzle is not played here.
 */
#include "tests/scenes/jungle_fixture.h"

class StoneHouseTest : public IslandHarness {
protected:
    StoneHouseTest() {
        // The stone cave stands in for itself where it is not built yet.
        if (!e().scenes.isRegistered("stonecavescene"))
            e().scenes.registerScreen("stonecavescene", [] { return std::make_shared<eng::Screen>(); });
    }
    // Has to run before the scene is entered; with both rows gone the test below finds neither the
    // maze nor the closed door, and the open one can be tapped.
    void solveWords() {
        g().store->deleteStageRecord("stonehousescene", "Stone Maze");
        g().store->deleteStageRecord("stonehousescene", "Close Door");
    }
};

TEST_F(StoneHouseTest, TheClosedDoorNeverOpensByATapAndTheMazeLeadsToTheWordPuzzle) {
    enter("stonehousescene");
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "stonehousescene");
    EXPECT_EQ(g().store->selectMemoryMapOnScene("stonehousescene").size(), 1u);
    for (const char* shown : {"Close Door", "Stone Maze", "Windows", "Extra Way"})
        EXPECT_TRUE(shownInScene(shown)) << shown;
    EXPECT_FALSE(shownInScene("Open Door"));
    tap("Close Door");
    advance(1000);
    EXPECT_EQ(plays("music/cabinlocked.mp3"), 1);
    EXPECT_EQ(info(), g().getClass->roomLine("langStoneHouseScene", "Close Door").value_or("?"));
    EXPECT_TRUE(shownInScene("Close Door"));
    EXPECT_TRUE(hasRow("stonehousescene", "Close Door"));

    int walks = plays("music/walk.mp3");
    tap("Stone Maze");
    advance(400);
    EXPECT_EQ(screenName(), "onewordscene");
    EXPECT_EQ(plays("music/walk.mp3"), walks + 1);
    EXPECT_EQ(plays("music/footstep.mp3"), 0);
}

TEST_F(StoneHouseTest, AnItemOnAnyLookOnlyObjectIsTheWrongOne) {
    give("Hammer", "images/objects/store/hammer.png");
    enter("stonehousescene");
    int buzzes = vibrations();
    // Three wrong uses must add three vibrations in total. The panel is closed after each so that
    // the next use starts afresh.
    for (const char* target : {"Close Door", "Windows", "Extra Way"}) {
        use("Hammer", target);
        g().hud->closeItemPanel();
    }
    EXPECT_EQ(vibrations(), buzzes + 3);
    EXPECT_TRUE(hasItem("Hammer"));
}

TEST_F(StoneHouseTest, AfterTheWordsTheOpenDoorLeadsIntoTheStoneCave) {
    solveWords();
    enter("stonehousescene");
    EXPECT_FALSE(inScene("Close Door"));
    EXPECT_FALSE(inScene("Stone Maze"));
    auto door = inScene("Open Door");
    // Stops the test if the door is absent, before its depth is read, and also demands that it
    // takes touches, not just that it is drawn.
    ASSERT_TRUE(door && eng::hitTestable(*door));
    EXPECT_GT(depthOf(door), depthOf(inScene("Windows")));
    EXPECT_LT(depthOf(door), depthOf(inScene("Extra Way")));
    tap("Open Door");
    advance(400);
    EXPECT_EQ(screenName(), "stonecavescene");
    EXPECT_EQ(plays("music/walk.mp3"), 1);
    EXPECT_EQ(plays("music/footstep.mp3"), 0);
}

// Only the press and release: the tap that follows would close the panel on its own.
TEST_F(StoneHouseTest, TheBackButtonItselfLeavesTheInfoPanelOpen) {
    enter("stonehousescene");
    tap("Windows");
    advance(100);
    // An empty line here would let the later comparison pass without proving that the panel stayed
    // open.
    ASSERT_NE(info(), "");
    const std::string line = info();
    auto arrow = inScene("downarrow");
    ASSERT_TRUE(arrow);
    eng::Point p = arrow->contentCentre();
    e().stage.touch(eng::TouchPhase::Began, p.x, p.y);
    e().stage.touch(eng::TouchPhase::Ended, p.x, p.y);
    advance(1000);
    EXPECT_EQ(screenName(), "welljunglescene");
    EXPECT_EQ(info(), line);
    EXPECT_EQ(lastEffect(), "music/walk.mp3");
}
