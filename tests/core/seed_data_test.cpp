/*
 * Pins the rows that seed the game world, so that a slip in the tables fails here and not in play.
 * The tests share one walk over the house and island areas, which hands each row to a lambda
 * together with its area. The area supplies what a row lacks: the folder of its image, and the
 * seed function that tells whether the row comes on the first run or later. The expected values
 * are written out in the tests, so a deliberate change to a row needs its entry here changed too.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/room_table.h"
#include "core/seed_rows.h"

namespace {

using game::SeedArea;
using game::SeedRow;

// Rows seeded late in play are visited along with the first-run ones, so a test that must tell
// them apart asks seededLate about area.function itself.
template <typename F>
void forEachRow(F&& visit) {
    for (auto areas : {game::houseAreas(), game::islandAreas()})
        for (const SeedArea& area : areas)
            for (const SeedRow& row : area.rows) visit(area, row);
}

// Reads the whole text as a decimal int or gives nullopt. A minus sign is accepted, so "-5" comes
// back as -5 and is left to the caller's range check; an empty text, a leading space or plus sign,
// or a number too large for int gives nullopt.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success: "12px"
    // gives 12 with end at the p. Comparing end with the end of the text rejects such a half-read
    // number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Whole maps are compared, so a scene that is missing, extra or misspelt fails just as a wrong
// count does.
TEST(SeedData, StagesHoldTheRowCountsOfTheirAreas) {
    const std::map<std::string, int> seeded = {{"scene1", 6},
                                               {"mysteryboxscene", 2},
                                               {"mysteryboxopenscene", 2},
                                               {"scene2", 1},
                                               {"scene3", 9},
                                               {"scene3table", 3},
                                               {"scene3painting", 1},
                                               {"scene3cabin", 3},
                                               {"scene3leftclock", 2},
                                               {"scene3rightclock", 2},
                                               {"rightcorridorscene", 3},
                                               {"midcorridorscene", 5},
                                               {"storeroomscene", 8},
                                               {"doubleboxscene", 2},
                                               {"cabinstorescene", 2},
                                               {"wallboxscene", 2},
                                               {"midboxscene", 2},
                                               {"rightboxscene", 2},
                                               {"leftcorridorscene", 3},
                                               {"studyscene", 3},
                                               {"studyscenetable", 3},
                                               {"bedroomscene", 6},
                                               {"bedroommirrorscene", 1},
                                               {"bedroomdrawerscene", 2},
                                               {"bedpaintingscene", 1},
                                               {"bathroomscene", 4},
                                               {"bathboxscene", 2},
                                               {"bathroomscenetowel", 1},
                                               {"dinningscene", 6},
                                               {"dinningscenealmirah", 4},
                                               {"dinningscenebonsy", 2},
                                               {"kitchenscene", 3},
                                               {"kitchenscenecounter", 3},
                                               {"fridgescene", 1},
                                               {"junglescene", 3},
                                               {"hollowtreescene", 1},
                                               {"puzzleboxscene", 3},
                                               {"darkjunglescene", 4},
                                               {"stonemanscene", 4},
                                               {"welljunglescene", 3},
                                               {"stonewellscene", 2},
                                               {"rockjunglescene", 1},
                                               {"stonehousescene", 5},
                                               {"stonecavescene", 8},
                                               {"electricboxscene", 2},
                                               {"cavetunnelscene", 4},
                                               {"cavestatuescene", 1},
                                               {"boatsidescene", 2},
                                               {"insideboatscene", 3}};
    // Each scene here is also in the map above, since a scene can get rows at both times: scene1
    // has 6 at first and 1 more later. These counts add up to 6, which with the 148 above make the
    // 154 rows expected by the next test.
    const std::map<std::string, int> late = {{"scene1", 1},
                                             {"darkjunglescene", 1},
                                             {"stonecavescene", 1},
                                             {"cavetunnelscene", 2},
                                             {"insideboatscene", 1}};
    std::map<std::string, int> seededFound, lateFound;
    int house = 0;
    forEachRow([&](const SeedArea& area, const SeedRow& row) {
        // The area's function picks the map, as the scene name cannot tell the two times apart. A
        // scene met for the first time starts at 0.
        ++(game::seededLate(area.function) ? lateFound : seededFound)[std::string(row.scene)];
    });
    // Counted by area and not by scene, so a row that moves between house and island is noticed
    // even when its scene's count stays the same.
    for (const auto& area : game::houseAreas())
        if (!game::seededLate(area.function)) house += static_cast<int>(area.rows.size());
    EXPECT_EQ(seededFound, seeded);
    EXPECT_EQ(lateFound, late);
    // A map drops a repeated key without a word, so the size proves that the 49 entries listed are
    // distinct scenes.
    EXPECT_EQ(seeded.size(), 49u);
    // The entries from scene1 to fridgescene add up to this number.
    EXPECT_EQ(house, 102);
}

TEST(SeedData, EveryRowLiesOnTheContentArea) {
    int rows = 0;
    forEachRow([&](const SeedArea& area, const SeedRow& row) {
        ++rows;
        auto x = wholeNumber(row.x), y = wholeNumber(row.y);
        // A failed ASSERT leaves only the lambda, so the walk goes on with the next row, and the
        // dereferences below are not reached with an empty value.
        ASSERT_TRUE(x && y) << area.function << " " << row.objectName;
        // Both limits are inclusive: a row at 856,476 passes and one at 857,476 fails.
        EXPECT_TRUE(*x >= 0 && *x <= 856 && *y >= 0 && *y <= 476)
            << area.function << " " << row.scene << " " << row.objectName << " at " << row.x << "," << row.y;
    });
    // Without this count, a walk that met no rows would pass, having checked nothing.
    EXPECT_EQ(rows, 154);
}

TEST(SeedData, TappableObjectsOnceBelowTheScreenSitAt280) {
    // Scene and object name together pick a row, because a name can occur in several scenes.
    const std::set<std::pair<std::string_view, std::string_view>> moved = {
        {"scene3", "Table"},
        {"scene3", "Cabin"},
        {"scene3leftclock", "Left Clock"},
        {"bathroomscenetowel", "Towel Numbers"},
        {"dinningscenealmirah", "Bonsy Tree"}};
    int found = 0;
    forEachRow([&](const SeedArea&, const SeedRow& row) {
        if (!moved.count({row.scene, row.objectName})) return;
        ++found;
        EXPECT_EQ(row.y, "280") << row.scene << " " << row.objectName;
    });
    // A listed row that was renamed or dropped would just be skipped above; the count makes its
    // absence fail.
    EXPECT_EQ(found, 5);
}

TEST(SeedData, TakeableAndRemovableRows) {
    // A multiset, so a second takeable row of the same name fails too. Takeable here means that
    // the row's clickable column is "Yes".
    const std::multiset<std::string_view> takeable = {
        "Motor Boat Key", "Map",       "Red Gemstone",  "Owl Statue",    "Paint Brush",
        "Flower Base",    "Hammer",    "Duct Tape",     "Golden Cube",   "Silver Key",
        "Flashlight",     "Rusty Key", "Sharp Knife",   "Blue Gemstone", "L-Key",
        "Fuse",           "Roses",     "Bucket Handle", "Star Pendant",  "Ladder"};
    // The scene is part of the entry because the four removable rows share one object name.
    const std::multiset<std::pair<std::string_view, std::string_view>> removable = {
        {"scene3", "Door Close"},
        {"rightcorridorscene", "Door Close"},
        {"bedroomscene", "Door Close"},
        {"dinningscene", "Door Close"}};
    std::multiset<std::string_view> takeableFound;
    std::multiset<std::pair<std::string_view, std::string_view>> removableFound;
    forEachRow([&](const SeedArea&, const SeedRow& row) {
        // The text must match exactly: a "yes" in lower case would otherwise count as not takeable
        // without any sign of the slip.
        EXPECT_TRUE(row.clickable == "Yes" || row.clickable == "No") << row.objectName;
        EXPECT_TRUE(row.removable == "Yes" || row.removable == "No") << row.objectName;
        if (row.clickable == "Yes") takeableFound.insert(row.objectName);
        if (row.removable == "Yes") removableFound.insert({row.scene, row.objectName});
    });
    EXPECT_EQ(takeableFound, takeable);
    EXPECT_EQ(removableFound, removable);
}

TEST(SeedData, MessagesDifferOnlyInTheirFewRows) {
    // The texts are compared to the letter, so the trailing space in the message of the Fan
    // matters: it sets that row apart from the usual "No Message".
    const std::map<std::pair<std::string_view, std::string_view>, std::string_view> exceptions = {
        {{"scene3", "Left Stair"}, "None"},
        {{"scene3", "Right Stair"}, "None"},
        {{"scene3leftclock", "Left Stair"}, "None"},
        {{"storeroomscene", "Fan"}, "No Message "},
        {{"dinningscene", "Bonsy Tree"}, ""},
        {{"dinningscenealmirah", "Bonsy Tree"}, ""},
        {{"stonemanscene", "Mouth Shut"}, "Something is in its mouth"},
        {{"welljunglescene", "Well"}, ""},
        {{"stonehousescene", "Stone Maze"}, "None"},
        {{"insideboatscene", "Key Inserted"}, "Motor Boat Started"}};
    forEachRow([&](const SeedArea&, const SeedRow& row) {
        auto it = exceptions.find({row.scene, row.objectName});
        EXPECT_EQ(row.objectMessage, it == exceptions.end() ? "No Message" : it->second)
            << row.scene << " " << row.objectName;
    });
}

// The art is generated from the asset manifest, so a row naming a file outside it would show a
// placeholder in play.
TEST(SeedData, EveryImageAndSoundIsInTheAssetManifest) {
    std::set<std::string> manifest;
    std::ifstream in(std::string(WENDREL_SOURCE_DIR) + "/assets/manifest.tsv");
    ASSERT_TRUE(in) << "assets/manifest.tsv is missing";
    // The path is the first field of a line, up to the tab. In a line without a tab, find gives
    // npos and substr keeps the whole line.
    for (std::string line; std::getline(in, line);) manifest.insert(line.substr(0, line.find('\t')));
    forEachRow([&](const SeedArea& area, const SeedRow& row) {
        // The closing slash is required because folder and image name are joined below with
        // nothing between them.
        EXPECT_TRUE(area.folder.starts_with("images/objects/") && area.folder.ends_with("/"))
            << area.function;
        std::string image = std::string(area.folder) + std::string(row.image);
        // Images lie in a folder of their area, while sounds share one folder for all areas.
        std::string sound = std::string(game::kSoundFolder) + std::string(row.sound);
        EXPECT_TRUE(manifest.count(image)) << image;
        EXPECT_TRUE(manifest.count(sound)) << sound;
    });
}

}  // namespace
