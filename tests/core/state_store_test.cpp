/*
 * Checks the store's tables and queries: what a first run creates, what a restart keeps, what each
 * query returns and in which order, and what a reset restores. Most of the queries are rows of
 * kQueryCases, and QueryTest runs each on a world of its own, so no case sees the changes of
 * another. Results are flattened to lists of strings, which lets one comparison cover both content
 * and order. The reset tests change tables and boxes together, because progress is spread over
 * both.
 */
#include <functional>

#include "tests/core/state_store_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST_F(StateStoreTest, FirstRunCreatesTheSevenTablesInOrderAndSeedsTheWorld) {
    start();
    // Listed in order of creation, with the column names joined by single spaces in the order the
    // table declares them.
    const std::vector<std::pair<std::string, std::string>> tables = {
        {"myInventorySystem", "id objectName objectPath objectUsed objectErrorMessage objectSuccessMessage"},
        {"myItemsOnScreen",
         "id scene objectName objectX objectY objectPath objectClickable objectMessage objectAnimation "
         "objectSound "
         "objectWorkableOn objectRemovable objectErrorMessage objectSuccessMessage openScene"},
        {"checkStatus", "id scene status"},
        {"adventureBook", "id objectName objectPath objectStatus"},
        {"puzzles", "id puzzleName a b c d e f g h i j k l"},
        {"oneWord4Images", "id puzzleName solved"},
        {"memoryMap", "id sceneName"}};
    // The rowid of sqlite_master follows the order of creation here. sqlite_sequence is left out
    // because SQLite adds it by itself for AUTOINCREMENT.
    Rows created = raw(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY rowid");
    // Fatal, because the loop indexes created by the positions of tables and would run past the
    // end of a shorter list.
    ASSERT_EQ(created.size(), tables.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        EXPECT_EQ(created[t][0], tables[t].first);
        std::string columns;
        // Column 1 of table_info is the name, after the position in column 0. For checkStatus the
        // names add up to "id scene status".
        for (const auto& column : raw("PRAGMA table_info(" + tables[t].first + ")"))
            columns += (columns.empty() ? "" : " ") + column[1];
        EXPECT_EQ(columns, tables[t].second);
    }
    EXPECT_EQ(rawCount("myItemsOnScreen"), firstRunRows());
    expectFreshWorld();
    EXPECT_EQ(rawOne("PRAGMA user_version"), "1");
    EXPECT_EQ(rawOne("PRAGMA journal_mode"), "wal");
}

TEST_F(StateStoreTest, LaterStartsSeedNothingAndKeepEveryRow) {
    auto& first = start();
    // One row removed and several added: a restart that seeded again would bring the door back,
    // and one that rebuilt the tables would lose the rest.
    first.deleteStageRecord("scene3", "Door Close");
    first.insertRecord("Hammer", "images/objects/store/hammer.png", "No Message", "No Message");
    first.createStatus("cabinscene", "completed");
    first.insertMemoryMaps("hallscene");
    // UNION ALL needs equal widths: the label and 15 columns of the items make 16, so the
    // inventory's label and 6 columns are filled up with nine zeros. If a table gains a column,
    // adjust the zeros; otherwise the query fails, both reads come back empty and the comparison
    // proves nothing.
    const std::string everything =
        "SELECT 'items', * FROM myItemsOnScreen UNION ALL SELECT 'inventory', id, objectName, objectPath, "
        "objectUsed, objectErrorMessage, objectSuccessMessage, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM "
        "myInventorySystem";
    Rows before = raw(everything);
    // From the first pass on, the reference first is dead, as start() destroys the old store; use
    // again instead.
    for (int startNo = 0; startNo < 2; ++startNo) {
        auto& again = start();
        EXPECT_EQ(raw(everything), before);
        EXPECT_EQ(again.selectRecord().front().objectName, "Adventure Diary");
        EXPECT_EQ(again.getStatus("cabinscene").size(), 1u);
    }
    // Seeding a second time would make this 2.
    EXPECT_EQ(rawOne("SELECT count(*) FROM myInventorySystem WHERE objectName = 'Adventure Diary'"), "1");
}

// Each case acts on a fresh world and reads back what it should have changed.
struct QueryCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // The cases pass generic lambdas, whose auto& becomes StateStore& here. A lambda that returns
    // a braced list has to name the vector type itself.
    std::function<std::vector<std::string>(game::StateStore&)> run;
    std::vector<std::string> expected;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

// The scene after ">" tells rows of the same name apart, such as the two called Stand Clock in
// scene3.
std::vector<std::string> stage(game::StateStore& s, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& item : s.selectStage(key)) out.push_back(item.objectName + ">" + item.objectScene);
    return out;
}

std::vector<std::string> inventory(game::StateStore& s) {
    std::vector<std::string> out;
    for (const auto& item : s.selectRecord()) out.push_back(item.objectName);
    return out;
}

// Shows the first round the store still offers, as in "1=False", or "none left" when the list is
// empty, where front() would be undefined.
std::string round(game::StateStore& s) {
    auto next = s.selectOneWord();
    return next.empty() ? "none left" : next.front().puzzleName + "=" + next.front().solved;
}

const QueryCase kQueryCases[] = {
    {"StageWithoutSeedIsEmpty", [](auto& s) { return stage(s, "ancientpuzzlescene"); }, {}},
    {"HallInSeedingOrder",
     [](auto& s) { return stage(s, "scene3"); },
     {"Door Open>dinningroom", "Door Close>None", "Left Stair>secondfloorleft",
      "Right Stair>secondfloorright", "Table>table", "Painting>painting", "Cabin>cabin",
      "Stand Clock>clockLeft", "Stand Clock>clockRight"}},
    {"DoorCodeSolvedAppendsTheOpenDoorLast",
     [](auto& s) {
         // The closed door goes and the open one comes in, not in the old place but after the five
         // rows that stay.
         s.deleteStageRecord("scene1", "Door Close");
         s.dynamicscene1();
         return stage(s, "scene1");
     },
     {"Mystery Box Open>mysteryboxopen", "Mystery Box Close>mysteryboxclose", "Number>None", "Tree>None",
      "House>None", "Door Open>hall"}},
    {"LadderPlacedAfterTheRemainingRows",
     [](auto& s) {
         // Star Pendant Hanging is deleted and comes back under the same name, now leading to
         // cavestatue instead of None; the part after ">" proves it is the new row.
         s.deleteStageRecord("cavetunnelscene", "Cave Statue");
         s.deleteStageRecord("cavetunnelscene", "Star Pendant Hanging");
         s.dynamicCave();
         return stage(s, "cavetunnelscene");
     },
     {"Cave End>boatside", "Cave Lighting>None", "Ladder With Statue>cavestatue",
      "Star Pendant Hanging>cavestatue"}},
    {"LateSeederDoesNotLookForRowsAlreadyThere",
     [](auto& s) {
         // 4 seeded rows and two calls of 2 rows each make 8. Whoever calls this seeder has to
         // delete the old rows first and call it once.
         s.dynamicCave();
         s.dynamicCave();
         return stage(s, "cavetunnelscene");
     },
     {"Cave End>boatside", "Cave Lighting>None", "Cave Statue>None", "Star Pendant Hanging>None",
      "Ladder With Statue>cavestatue", "Star Pendant Hanging>cavestatue", "Ladder With Statue>cavestatue",
      "Star Pendant Hanging>cavestatue"}},
    {"SmallFuseAfterEveryRemainingRow",
     [](auto& s) {
         s.deleteStageRecord("darkjunglescene", "Mid Statue");
         s.dynamicfuse();
         return stage(s, "darkjunglescene");
     },
     {"Owl Base>None", "Side Statue>welljungle", "Stone Man>stoneman", "Small Fuse>stoneman"}},
    {"ElectricBoxAndBoatRowsGoLast",
     [](auto& s) {
         // Looking at the last row is enough, since the point is that each call appends to its own
         // scene.
         s.dynamicelectricbox();
         s.dynamicBoatStart();
         auto box = s.selectStage("stonecavescene");
         auto boat = s.selectStage("insideboatscene");
         return std::vector<std::string>{box.back().objectName, box.back().objectPath, boat.back().objectName,
                                         boat.back().objectMessage, boat.back().objectWorkableOn};
     },
     {"Electric Box Fixed", "images/objects/stonecave/fusefixed.png", "Key Inserted", "Motor Boat Started",
      "No"}},
    {"BothStandClocksGo",
     [](auto& s) {
         // A delete goes by scene and name, not by a single row, so one call takes the hall from 9
         // rows to 7.
         s.deleteStageRecord("scene3", "Stand Clock");
         return stage(s, "scene3");
     },
     {"Door Open>dinningroom", "Door Close>None", "Left Stair>secondfloorleft",
      "Right Stair>secondfloorright", "Table>table", "Painting>painting", "Cabin>cabin"}},
    {"DeletesOfAbsentNamesChangeNothing",
     [](auto& s) {
         // A wrong name in a known scene, a known name in a wrong scene, and a wrong inventory
         // name: the diary and the 9 hall rows must stay.
         s.deleteStageRecord("scene3", "Ghost");
         s.deleteStageRecord("nowhere", "Table");
         s.deleteInventoryRecord("Ghost");
         auto out = inventory(s);
         out.push_back(std::to_string(s.selectStage("scene3").size()));
         return out;
     },
     {"Adventure Diary", "9"}},
    {"NewestStatusOfAKeyCounts",
     [](auto& s) {
         // The third call writes to the first key again, with another key in between. getStatus()
         // then gives just the newer word for it, and for hollowtree, never written, no row at
         // all.
         s.createStatus("stonemanscene", "bluemouth");
         s.createStatus("wallboxscene", "PlankOpen");
         s.createStatus("stonemanscene", "completed");
         std::vector<std::string> out;
         for (auto key : {"stonemanscene", "wallboxscene", "hollowtree"})
             for (const auto& r : s.getStatus(key)) out.push_back(r.scene + "=" + r.status);
         return out;
     },
     {"stonemanscene=completed", "wallboxscene=PlankOpen"}},
    {"MemoryMapKeepsTheFirstEntry",
     [](auto& s) {
         // Five inserts with two repeats leave three rows in the order of first entry. The lookup
         // adds "true" for the one hallscene row, and 0 for a scene that was never inserted.
         for (auto name : {"jscene1", "hallscene", "jscene1", "dinningscene", "hallscene"})
             s.insertMemoryMaps(name);
         std::vector<std::string> out;
         for (const auto& r : s.selectMemoryMap()) out.push_back(r.sceneName);
         for (const auto& r : s.selectMemoryMapOnScene("hallscene")) out.push_back(r.isInserted);
         out.push_back(std::to_string(s.selectMemoryMapOnScene("kitchenscene").size()));
         return out;
     },
     {"jscene1", "hallscene", "dinningscene", "true", "0"}},
    {"WordRoundsStepToNone",
     [](auto& s) {
         // The first entry is taken before any update. Each solved round then brings up the next
         // one, until after the fifth nothing is left.
         std::vector<std::string> out{round(s)};
         for (auto r : {"1", "2", "3", "4", "5"}) {
             s.updateOneWord4Images(r, "True");
             out.push_back(round(s));
         }
         return out;
     },
     {"1=False", "2=False", "3=False", "4=False", "5=False", "none left"}},
    {"WordRoundsSolvedOutOfOrder",
     [](auto& s) {
         // Solving round 2 leaves round 1 on offer; once that is solved too, the store skips 2 and
         // offers 3.
         s.updateOneWord4Images("2", "True");
         std::vector<std::string> out{round(s)};
         s.updateOneWord4Images("1", "True");
         out.push_back(round(s));
         return out;
     },
     {"1=False", "3=False"}},
    {"DiaryTakesADuplicateEntry",
     [](auto& s) {
         // Unlike the memory map, the diary keeps repeats, so isBook() returns 2 rows for Clock
         // Color. A caller that wants an entry once has to ask isBook() first.
         s.insertAdventureBook("Clock Color", "images/adventurebook/clockcolor.png");
         s.insertAdventureBook("Magic Ball", "images/adventurebook/magicball.png");
         s.insertAdventureBook("Clock Color", "images/adventurebook/clockcolor.png");
         std::vector<std::string> out;
         for (const auto& e : s.selectBook()) out.push_back(e.objectName);
         out.push_back(std::to_string(s.isBook("Clock Color").size()));
         out.push_back(std::to_string(s.isBook("Cabin Code").size()));
         return out;
     },
     {"Clock Color", "Magic Ball", "Clock Color", "2", "0"}},
    {"InventoryInOrderAndTheNewestSlot",
     [](auto& s) {
         s.insertRecord("Hammer", "images/objects/store/hammer.png", "No Message", "No Message");
         s.insertRecord("Fuse", "images/objects/darkjungle/fuse.png", "No Message", "No Message");
         auto out = inventory(s);
         // The newest slot is the last row still there: Fuse at first, then Hammer once Fuse is
         // deleted. It stays a single row even though the diary is in the inventory as well.
         out.push_back(s.selectLastSlot().front().objectPath);
         s.deleteInventoryRecord("Fuse");
         out.push_back(s.selectLastSlot().front().objectName);
         out.push_back(std::to_string(s.selectLastSlot().size()));
         return out;
     },
     {"Adventure Diary", "Hammer", "Fuse", "images/objects/darkjungle/fuse.png", "Hammer", "1"}},
    {"ValuesAreBoundNeverSpliced",
     [](auto& s) {
         // Pasted into a statement, the quote and bracket would end the value early and the rest
         // would run as SQL. Bound, the text comes back unchanged, and the hall still has its 9
         // rows.
         const std::string nasty = "O'Neil's \"box\"'); DROP TABLE myItemsOnScreen; --";
         s.insertRecord(nasty, "", nasty, "");
         s.createStatus(nasty, nasty);
         auto last = s.selectLastSlot().front();
         // The comparison becomes "1" when both fields match. The empty path must come back as an
         // empty text.
         return std::vector<std::string>{
             std::to_string(last.objectName == nasty && last.objectErrorMessage == nasty), last.objectPath,
             s.getStatus(nasty).front().status, std::to_string(s.selectStage("scene3").size())};
     },
     {"1", "", "O'Neil's \"box\"'); DROP TABLE myItemsOnScreen; --", "9"}},
    {"TilePuzzleRecord",
     [](auto& s) {
         std::vector<std::string> out;
         // The twelve values are joined in column order, so two swapped columns show up as a
         // changed digit string.
         for (const auto& p : s.selectPuzzle("Puzzle 1"))
             out.push_back(p.puzzleName + ":" + p.a + p.b + p.c + p.d + p.e + p.f + p.g + p.h + p.i + p.j +
                           p.k + p.l);
         // An unknown puzzle name gives an empty list.
         out.push_back(std::to_string(s.selectPuzzle("Puzzle 2").size()));
         return out;
     },
     {"Puzzle 1:221221232223", "0"}},
};

class QueryTest : public StateStoreTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTest, YieldsTheRowsInOrder) {
    // Starting here gives each case a freshly seeded world, as the fixture and its folder are new
    // for every test.
    auto& s = start();
    EXPECT_EQ(GetParam().run(s), GetParam().expected);
    // A query may return the right rows and still have logged a complaint, so the log must be
    // empty. front() is evaluated only when the check fails, hence never on an empty list.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Queries, QueryTest, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateStoreTest, ResetBringsBackTheSeededWorldAndLeavesTheSettingsAlone) {
    auto& s = start();
    // Touches items, inventory, status, diary, memory map and word rounds, so that a table the
    // reset forgot would show up in expectFreshWorld().
    s.deleteStageRecord("scene1", "Door Close");
    s.dynamicscene1();
    s.dynamicCave();
    s.insertRecord("Hammer", "images/objects/store/hammer.png", "No Message", "No Message");
    s.createStatus("cabinscene", "completed");
    s.insertAdventureBook("Cabin Code", "images/adventurebook/cabincode.png");
    s.insertMemoryMaps("hallscene");
    s.updateOneWord4Images("1", "True");
    // Values that differ from those expected after the reset, apart from the settings, which must
    // come through as written here.
    game::writeBox(boxes_, "settings", {{"music", "no"}, {"sound", "no"}, {"language", "french"}});
    game::writeBox(boxes_, "gameProcess", {{"played", "yes"}, {"scene", "hallscene"}, {"status", "Finish"}});
    game::writeBox(boxes_, "cabinscene",
                   {{"a", "Yes"}, {"b", "Yes"}, {"c", "No"}, {"d", "Yes"}, {"e", "Yes"}, {"f", "Yes"}});
    game::writeBox(boxes_, "dinningtorch", {{"torch", "Yes"}});
    game::writeBox(boxes_, "wallColorScene", {{"no1", "7"}, {"no2", "3"}, {"no3", "9"}});
    // Kept as the bytes of the file, so that even rewriting the same settings in another form
    // would be noticed.
    const std::string settingsBefore = readFile(boxes_.fileOf("settings"));

    s.resetAllProgress();

    // The reset leaves the store open, and s goes on being used without another start().
    EXPECT_TRUE(s.isOpen());
    expectFreshWorld();
    EXPECT_EQ(inventory(s), std::vector<std::string>{"Adventure Diary"});
    EXPECT_EQ(readFile(boxes_.fileOf("settings")), settingsBefore);
    using Values = std::map<std::string, std::string>;
    // Includes kitchenknife, kitchenbucket and bathroomkey, which this test never wrote: the reset
    // has to write its boxes whether or not they were there.
    const std::map<std::string, Values> written = {
        {"gameProcess", {{"played", "no"}, {"scene", "story"}, {"status", "None"}}},
        {"databaseEntries", {{"inserted", "Yes"}}},
        {"cabinscene", {{"a", "No"}, {"b", "No"}, {"c", "No"}, {"d", "No"}, {"e", "No"}, {"f", "No"}}},
        {"dinningtorch", {{"torch", "No"}}},
        {"kitchenknife", {{"knife", "No"}}},
        {"kitchenbucket", {{"bucket", "No"}}},
        {"bathroomkey", {{"key", "No"}}},
        {"wallColorScene", {{"no1", "0"}, {"no2", "0"}, {"no3", "0"}}}};
    for (const auto& [name, values] : written) {
        auto box = boxes_.open(name);
        box.load();
        // Compares the whole map, so a surplus or missing key fails as well as a wrong value.
        EXPECT_EQ(box.values(), values) << name;
    }
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

// Looks at the catalogue alone, without starting a store: the boxes marked as touched by a reset
// must come in exactly this order, so moving an entry there can fail this test.
TEST_F(StateStoreTest, ResetWritesTheBoxesInTheirOrder) {
    const std::vector<std::string_view> order = {"gameProcess",  "databaseEntries", "cabinscene",
                                                 "dinningtorch", "kitchenknife",    "kitchenbucket",
                                                 "bathroomkey",  "wallColorScene"};
    std::vector<std::string_view> resetOrder;
    for (const auto& box : game::boxEntries())
        if (box.touchedByReset()) resetOrder.push_back(box.name);
    EXPECT_EQ(resetOrder, order);
    // The list above already leaves the settings out; this names the rule that a reset must not
    // touch them.
    EXPECT_FALSE(game::findBox("settings")->touchedByReset());
}

}  // namespace
