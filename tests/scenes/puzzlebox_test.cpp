/*
 * Checks the twelve-tile lid puzzle on two levels: the turning rules by themselves, then the scene
 * that draws the tiles and takes the taps. shortestSolution() joins the halves, since a rules test
 * counts its taps and the scene tests play them on screen. Progress passes between scenes through
 * the store, as the puzzlebox status and the stage rows, so a test prepares these before it enters
 * the scene.
 */
#include <sqlite3.h>

#include "core/state_store.h"
#include "scenes/tile_rotation_rules.h"
#include "tests/scenes/jungle_fixture.h"

using game::TileRotationRules;
using Turn = TileRotationRules::Turn;

namespace {

// The name comes first, then the turns of tiles 1 to 12 in order, so turns[0] belongs to tile 1.
game::PuzzleRecord record(const std::array<const char*, 12>& turns) {
    game::PuzzleRecord r{"Puzzle 1", turns[0], turns[1], turns[2], turns[3],  turns[4], turns[5],
                         turns[6],   turns[7], turns[8], turns[9], turns[10], turns[11]};
    return r;
}

// Taps that bring every seeded tile upright: three for each at 90, two for each at 180.
std::vector<int> shortestSolution() {
    std::vector<int> taps;
    const auto& start = TileRotationRules::seededAngles();
    // A tap adds 90 degrees, so a tile at 90 needs (360 - 90) / 90 = 3 taps. The % 360 is for
    // tiles at 0, which would otherwise get four taps instead of none. The list ends with tile
    // 12's second tap.
    for (int n = 1; n <= 12; ++n)
        for (int k = 0; k < (360 - start[size_t(n - 1)]) % 360 / 90; ++k) taps.push_back(n);
    return taps;
}

}  // namespace

TEST(PuzzleBoxRulesTest, StartAnglesComeFromTheStoredTurnsAndFallBackToTheSeededOnes) {
    const TileRotationRules::Angles seeded{90, 90, 0, 90, 90, 0, 90, 180, 90, 90, 90, 180};
    EXPECT_EQ(TileRotationRules::seededAngles(), seeded);
    EXPECT_EQ(TileRotationRules::startAngles({}), seeded);
    // Stored turns count from one: "1" is 0 degrees, "2" is 90 and "3" is 180.
    EXPECT_EQ(TileRotationRules::startAngles(
                  {record({"1", "2", "3", "1", "1", "1", "1", "1", "1", "1", "1", "3"})}),
              (TileRotationRules::Angles{0, 90, 180, 0, 0, 0, 0, 0, 0, 0, 0, 180}));
    // A damaged turn keeps the seeded angle of its own tile only.
    auto damaged =
        TileRotationRules::startAngles({record({"", "4", "1", "x", "2", "1", "2", "3", "2", "2", "2", "1"})});
    // Tiles 1, 2 and 4 hold "", "4" and "x" and come out at their seeded 90. Tile 12 holds a good
    // "1" where the seed says 180, so its 0 shows that the rest of the row is still read.
    EXPECT_EQ(damaged, (TileRotationRules::Angles{90, 90, 0, 90, 90, 0, 90, 180, 90, 90, 90, 0}));
}

TEST(PuzzleBoxRulesTest, EachTapTurnsOneTileAQuarterAndTheBoxIsSolvedExactlyWhenAllStandUpright) {
    struct Move {
        int tile;
        Turn outcome;
        int angle;  // of the tapped tile afterwards
    };
    // From two tiles out of place: a wrong turn, its way round back, then the solution.
    TileRotationRules rules({0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 180});
    // Tile 3 goes full circle and still gives Turned, as tiles 5 and 12 are out of place. Tiles 0
    // and 13 lie outside 1 to 12 and are ignored. The last tap names a valid tile but comes after
    // the lid is solved.
    const Move moves[] = {
        {3, Turn::Turned, 90},   {3, Turn::Turned, 180}, {3, Turn::Turned, 270}, {3, Turn::Turned, 0},
        {5, Turn::Turned, 180},  {5, Turn::Turned, 270}, {0, Turn::Ignored, 0},  {13, Turn::Ignored, 0},
        {12, Turn::Turned, 270}, {5, Turn::Turned, 0},   {12, Turn::Solved, 0},  {1, Turn::Ignored, 0},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(rules.turn(m.tile), m.outcome) << "tile " << m.tile;
        if (m.tile >= 1 && m.tile <= 12) {
            EXPECT_EQ(rules.angle(m.tile), m.angle) << "tile " << m.tile;
        }
    }
    EXPECT_TRUE(rules.solved());
    EXPECT_EQ(rules.angle(1), 0);
}

TEST(PuzzleBoxRulesTest, TheSeededLidTakesTwentyEightTapsAndAnUprightStartIsNotYetSolved) {
    auto taps = shortestSolution();
    // Eight tiles at 90 take 3 taps each and two at 180 take 2 each: 24 + 4 = 28.
    EXPECT_EQ(taps.size(), 28u);
    TileRotationRules rules(TileRotationRules::seededAngles());
    for (size_t k = 0; k + 1 < taps.size(); ++k) ASSERT_EQ(rules.turn(taps[k]), Turn::Turned) << k;
    EXPECT_EQ(rules.turn(taps.back()), Turn::Solved);

    TileRotationRules upright(TileRotationRules::Angles{});
    // solved() stays false until a turn completes the lid, so even here one tile has to go through
    // 90, 180 and 270 back to 0.
    EXPECT_FALSE(upright.solved());
    EXPECT_EQ(upright.turn(7), Turn::Turned);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(upright.turn(7), Turn::Turned);
    EXPECT_EQ(upright.turn(7), Turn::Solved);
}

class PuzzleBoxTest : public IslandHarness {
protected:
    float angleOf(int tile) {
        auto image = inScene(std::to_string(tile));
        return image ? image->rotation : -1;
    }
    // A tile's upper part: with an item chosen, the open bar and its name label cover the bottom
    // row's lower half.
    void tapTile(int tile) {
        auto object = inScene(std::to_string(tile));
        ASSERT_TRUE(object);
        tapAt(object->x, object->y - 40);
        advance(20);
    }
    // Fits a lid that stands at the seeded angles, because the taps are worked out from those and
    // not from what is shown.
    void solve() {
        for (int tile : shortestSolution()) tapTile(tile);
        advance(1000);
    }
    // The planks' row goes before the scene is entered, so the box is built without them. With
    // oneVisit false the scene is entered again between the two pick-ups, so neither visit sees
    // both items taken.
    void takeBothItems(bool oneVisit) {
        g().store->deleteStageRecord("puzzleboxscene", "Planks");
        openBox();
        tap("L-Key");
        advance(500);
        if (!oneVisit) enter("puzzleboxscene");
        tap("Blue Gemstone");
        advance(500);
        EXPECT_TRUE(hasItem("L-Key") && hasItem("Blue Gemstone"));
        EXPECT_FALSE(hasRow("puzzleboxscene", "L-Key") || hasRow("puzzleboxscene", "Blue Gemstone"));
    }
    // The status has to be stored before the entry, which then shows the open box without any tile
    // being tapped.
    void openBox() {
        g().store->createStatus("puzzlebox", "puzzlecompleted");
        enter("puzzleboxscene");
    }
};

TEST_F(PuzzleBoxTest, ClosedLidShowsTwelveTilesAtTheSeededTurnsAgainOnEveryVisit) {
    enter("puzzleboxscene");
    EXPECT_EQ(g().status, game::SceneStatus::None);
    EXPECT_TRUE(picture("images/story/journey1/jungle/junglebox.jpg"));
    EXPECT_FALSE(inScene("Planks"));
    const auto& seeded = TileRotationRules::seededAngles();
    for (int n = 1; n <= 12; ++n) EXPECT_FLOAT_EQ(angleOf(n), float(seeded[size_t(n - 1)])) << n;
    EXPECT_FLOAT_EQ(inScene("1")->x, 234);
    EXPECT_FLOAT_EQ(inScene("1")->y, 112);
    EXPECT_FLOAT_EQ(inScene("12")->x, 654);
    EXPECT_FLOAT_EQ(inScene("12")->y, 392);

    tapTile(3);
    EXPECT_FLOAT_EQ(angleOf(3), 90);
    EXPECT_EQ(plays("music/colorclick.mp3"), 1);
    // From 180, tile 8 passes 270, 0 and 90 and is back at 180.
    for (int k = 0; k < 4; ++k) tapTile(8);
    EXPECT_FLOAT_EQ(angleOf(8), 180);

    back();
    EXPECT_EQ(screenName(), "backyardscene");
    enter("puzzleboxscene");
    EXPECT_FLOAT_EQ(angleOf(3), 0);
    EXPECT_EQ(status("puzzlebox"), "");
}

TEST_F(PuzzleBoxTest, TheSolvingTapOpensTheBoxAtOnceAndTheTilesTakeNoMoreTurns) {
    give("Hammer", "images/objects/store/hammer.png");
    enter("puzzleboxscene");
    select("Hammer");
    auto taps = shortestSolution();
    for (size_t k = 0; k + 1 < taps.size(); ++k) tapTile(taps[k]);
    // A tile tap neither uses nor clears the selection.
    EXPECT_TRUE(g().activeSlot);
    EXPECT_EQ(status("puzzlebox"), "");
    // Holding the shared pointer keeps the tile alive for the question after the solving tap,
    // whatever the scene does with its children.
    auto lastTile = inScene(std::to_string(taps.back()));
    // A line of text and an open bar are put up first; otherwise the later checks that both are
    // gone would prove nothing.
    g().hud->infoPanelFunction("a line");
    ASSERT_EQ(info(), "a line");
    ASSERT_TRUE(g().hud->slotCentre("Hammer"));
    tapTile(taps.back());
    EXPECT_EQ(status("puzzlebox"), "puzzlecompleted");
    EXPECT_EQ(plays("music/complete.mp3"), 1);
    EXPECT_FALSE(lastTile->takesTaps());
    advance(1000);

    EXPECT_EQ(screenName(), "puzzleboxscene");
    EXPECT_TRUE(picture("images/story/journey1/jungle/jungleboxopen.jpg"));
    EXPECT_FALSE(inScene("1"));
    EXPECT_EQ(info(), "");
    EXPECT_FALSE(g().hud->slotCentre("Hammer"));
    EXPECT_FALSE(g().activeSlot);
    auto gem = inScene("Blue Gemstone"), planks = inScene("Planks"), key = inScene("L-Key");
    ASSERT_TRUE(gem && planks && key);
    EXPECT_LT(depthOf(gem), depthOf(planks));
    EXPECT_LT(depthOf(planks), depthOf(key));

    back();
    EXPECT_TRUE(picture("images/objects/jungle/storedblopen.png"));
    EXPECT_TRUE(inScene("Puzzle Box"));
}

TEST_F(PuzzleBoxTest, TheHammerSmashesOnlyThePlanks) {
    give("Hammer", "images/objects/store/hammer.png");
    openBox();
    int buzzes = vibrations();
    use("Hammer", "L-Key");
    EXPECT_EQ(vibrations(), buzzes + 1);
    EXPECT_TRUE(hasItem("Hammer"));
    EXPECT_TRUE(hasRow("puzzleboxscene", "L-Key"));

    // With the bar closed, the next use() has to open it through the chest and choose the hammer
    // afresh.
    g().hud->closeItemPanel();

    use("Hammer", "Planks");
    EXPECT_FALSE(hasItem("Hammer"));
    EXPECT_FALSE(hasRow("puzzleboxscene", "Planks"));
    EXPECT_FALSE(shownInScene("Planks"));
    EXPECT_EQ(plays("music/hammer.mp3"), 1);
    EXPECT_EQ(info(), success("Planks Smashed"));
    EXPECT_TRUE(shownInScene("Blue Gemstone"));
}

TEST_F(PuzzleBoxTest, TakingBothItemsInOneVisitRemovesTheBackyardsWayToTheBox) {
    takeBothItems(true);
    // The way to the box is a row under the key junglescene, though the scene that shows it is
    // backyardscene.
    EXPECT_FALSE(hasRow("junglescene", "Puzzle Box"));
    enter("backyardscene");
    EXPECT_TRUE(picture("images/objects/jungle/storedblopen.png"));
    EXPECT_FALSE(inScene("Puzzle Box"));
}

TEST_F(PuzzleBoxTest, ItemsTakenInTwoVisitsLeaveTheWayToTheEmptiedBox) {
    takeBothItems(false);
    EXPECT_TRUE(hasRow("junglescene", "Puzzle Box"));
    enter("backyardscene");
    tapAt(168, 370);
    advance(400);
    EXPECT_EQ(screenName(), "puzzleboxscene");
    EXPECT_TRUE(picture("images/story/journey1/jungle/jungleboxopen.jpg"));
    EXPECT_FALSE(inScene("L-Key"));
}

TEST_F(PuzzleBoxTest, AMissingPuzzleRowStartsFromTheSeededTurns) {
    // The row goes from the file while the store is closed: a session plays from its own copy.
    g().store->dbClose();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(g().store->databaseFile().string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM puzzles", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    g().store->openDB();
    // Reopening the store must not have put the row back, or the fallback would go untested.
    ASSERT_TRUE(g().store->selectPuzzle("Puzzle 1").empty());
    enter("puzzleboxscene");
    const auto& seeded = TileRotationRules::seededAngles();
    for (int n = 1; n <= 12; ++n) EXPECT_FLOAT_EQ(angleOf(n), float(seeded[size_t(n - 1)])) << n;
    solve();
    EXPECT_EQ(status("puzzlebox"), "puzzlecompleted");
    EXPECT_TRUE(inScene("L-Key"));
}
