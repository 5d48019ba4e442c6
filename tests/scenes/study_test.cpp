/*
 * Tests the study and its table, where the code block gives a diary clue and the duct tape is an
 * item. Taking both closes the table, whichever comes first and whether or not the player leaves
 * in between. The helpers perform one of the two steps and wait until the scene is ready for the
 * next.
 */
#include "tests/scenes/scene_harness.h"

class StudyTest : public SceneHarness {
protected:
    // The wait has to outlast the time in which the back button is hidden, which ends between 2900
    // and 3100 after the tap.
    void readCode() {
        tap("Code Block");
        advance(3100);  // the capture's block
    }
    void takeTape() {
        tap("Duct Tape");
        advance(500);
    }
    // Closed means that both rows are gone. The table's rows are kept under "studyscenetable",
    // although its screen is called "studytablescene".
    bool tableClosed() {
        return !hasRow("studyscenetable", "Photo Frame") && !hasRow("studyscene", "Study Table");
    }
};

TEST_F(StudyTest, StudyIsARoomWhoseTableIsTheOnlyWayOn) {
    enter("studyscene");
    EXPECT_EQ(g().gotoScene, "studyscene");
    EXPECT_EQ(g().boxes.read("gameProcess", "scene"), "studyscene");
    EXPECT_FALSE(g().store->selectMemoryMapOnScene("studyscene").empty());
    tap("Book Cabin");
    advance(400);
    EXPECT_EQ(info(), "Some Files Are There");
    EXPECT_EQ(screenName(), "studyscene");
    tap("Study Table");
    advance(400);
    EXPECT_EQ(screenName(), "studytablescene");
}

// The code block and the tape, in either order, in one visit or two: the second closes the table.
struct TableOrder {
    bool codeFirst;
    bool oneVisit;
};

class StudyTableOrderTest : public StudyTest, public ::testing::WithParamInterface<TableOrder> {};

TEST_P(StudyTableOrderTest, TheSecondOfClueAndTapeClosesTheTable) {
    const TableOrder c = GetParam();
    enter("studytablescene");
    if (c.codeFirst)
        readCode();
    else
        takeTape();
    EXPECT_FALSE(tableClosed());
    // Checked on its own because tableClosed() is already false when just one of the two rows
    // remains.
    EXPECT_TRUE(hasRow("studyscene", "Study Table"));
    // Entering again shows that the first step is remembered in the store and not just in the open
    // scene.
    if (!c.oneVisit) enter("studytablescene");
    if (c.codeFirst)
        takeTape();
    else
        readCode();
    EXPECT_TRUE(hasDiary("Cabin Code"));
    EXPECT_TRUE(hasItem("Duct Tape"));
    EXPECT_TRUE(tableClosed());
    EXPECT_TRUE(shownInScene("Photo Frame"));  // it stays for the rest of the visit
    enter("studyscene");
    EXPECT_FALSE(inScene("Study Table"));
}

// Covers the four combinations of order and number of visits.
INSTANTIATE_TEST_SUITE_P(Study, StudyTableOrderTest,
                         ::testing::Values(TableOrder{true, true}, TableOrder{false, true},
                                           TableOrder{true, false}, TableOrder{false, false}));

TEST_F(StudyTest, CodeBlockHidesTheBackButtonWhileTheClueIsCopied) {
    enter("studytablescene");
    tap("Code Block");
    EXPECT_EQ(info(), "These Strokes Are Drawn In A Sequence");
    EXPECT_FALSE(hasRow("studyscenetable", "Code Block"));
    EXPECT_FALSE(shownInScene("Code Block"));
    EXPECT_FALSE(shown("downarrow"));
    advance(2900);
    EXPECT_FALSE(shown("downarrow"));
    advance(200);
    EXPECT_TRUE(shown("downarrow"));
}

TEST_F(StudyTest, ASelectedItemOnTheCodeBlockGivesNoClue) {
    give("Golden Cube", "images/objects/bedroom/goldencube.png");
    enter("studytablescene");
    select("Golden Cube");
    tap("Code Block");
    EXPECT_EQ(lastEffect(), "music/buzz.mp3");
    EXPECT_FALSE(hasDiary("Cabin Code"));
    // The clue stays available: the row remains, so the block can still be read once the item is
    // put away.
    EXPECT_TRUE(hasRow("studyscenetable", "Code Block"));
    EXPECT_TRUE(hasItem("Golden Cube"));
}
