/*
 * Turns the scenes' requests into SQL. Reads run on the world in memory and copy each row by
 * column position into a record, so the order of a SELECT list must match the order of the
 * struct's fields. Changes bypass that connection here and go through the journal's write. Ids
 * grow with each insert, so ordering by id gives the order of insertion, and descending order
 * finds the newest row.
 */
#include "core/world_queries.h"

#include <optional>

#include "core/sqlite_db.h"
#include "core/step_journal.h"
#include "core/world_schema.h"

namespace game {
namespace {

using Rows = SqliteDb::Rows;

// The thirteen columns fill StageItem by position; openScene comes last and lands in objectScene.
// Rows appended late get higher ids, so they follow the ones seeded earlier.
constexpr std::string_view kStageColumns =
    "SELECT objectName, objectX, objectY, objectPath, objectClickable, objectMessage, objectAnimation, "
    "objectSound, objectWorkableOn, objectRemovable, objectErrorMessage, objectSuccessMessage, openScene "
    "FROM myItemsOnScreen WHERE scene = ?1 ORDER BY id ASC";

// Folds a failed query into no rows, so callers cannot tell a failure from an empty result.
Rows orEmpty(std::optional<Rows> rows) {
    return rows ? std::move(*rows) : Rows{};
}

// Both inventory SELECTs must list name, path, error message and success message in this order;
// objectUsed is not read back.
std::vector<InventoryItem> toInventory(std::optional<Rows> rows) {
    std::vector<InventoryItem> items;
    for (auto& r : orEmpty(std::move(rows))) items.push_back({r[0], r[1], r[2], r[3]});
    return items;
}

std::vector<DiaryEntry> toDiary(std::optional<Rows> rows) {
    std::vector<DiaryEntry> entries;
    for (auto& r : orEmpty(std::move(rows))) entries.push_back({r[0], r[1]});
    return entries;
}

}  // namespace

// ---- stage rows ----

std::vector<StageItem> WorldQueries::selectStage(std::string_view stageKey) {
    std::vector<StageItem> items;
    for (auto& r : orEmpty(world_.run(kStageColumns, {stageKey})))
        items.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]});
    return items;
}

// Matches by name, not id: every row of that name in the stage goes, while the same name in
// another stage stays.
void WorldQueries::deleteStageRecord(std::string_view stageKey, std::string_view objectName) {
    journal_.write("DELETE FROM myItemsOnScreen WHERE scene = ?1 AND objectName = ?2",
                   {stageKey, objectName});
}

// ---- inventory ----

void WorldQueries::insertRecord(std::string_view objectName, std::string_view objectPath,
                                std::string_view errorMessage, std::string_view successMessage) {
    // Nothing checks for a duplicate: taking the same name twice makes two rows, and
    // deleteInventoryRecord removes both.
    journal_.write(kInsertInventory, {objectName, objectPath, errorMessage, successMessage});
}

void WorldQueries::deleteInventoryRecord(std::string_view objectName) {
    journal_.write("DELETE FROM myInventorySystem WHERE objectName = ?1", {objectName});
}

std::vector<InventoryItem> WorldQueries::selectRecord() {
    return toInventory(world_.run(
        "SELECT objectName, objectPath, objectErrorMessage, objectSuccessMessage FROM myInventorySystem "
        "ORDER BY id ASC"));
}

// The highest id is the item added last, so the list holds one item or none.
std::vector<InventoryItem> WorldQueries::selectLastSlot() {
    return toInventory(world_.run(
        "SELECT objectName, objectPath, objectErrorMessage, objectSuccessMessage FROM myInventorySystem "
        "ORDER BY id DESC LIMIT 1 OFFSET 0"));
}

// ---- progress log ----

void WorldQueries::createStatus(std::string_view statusKey, std::string_view progressWord) {
    // Adds a row rather than changing the old one. After "a" and then "b" for one key, both rows
    // remain and getStatus returns only "b".
    journal_.write("INSERT INTO checkStatus (scene, status) VALUES (?1, ?2)", {statusKey, progressWord});
}

std::vector<StatusRecord> WorldQueries::getStatus(std::string_view statusKey) {
    std::vector<StatusRecord> records;
    for (auto& r : orEmpty(world_.run(
             "SELECT scene, status FROM checkStatus WHERE scene = ?1 ORDER BY id DESC LIMIT 1 OFFSET 0",
             {statusKey})))
        records.push_back({r[0], r[1]});
    return records;
}

// ---- diary ----

void WorldQueries::insertAdventureBook(std::string_view entryName, std::string_view pagePath) {
    // The '1' stored here is what selectBook filters on; isBook looks by name alone, whatever the
    // status.
    journal_.write("INSERT INTO adventureBook (objectName, objectPath, objectStatus) VALUES (?1, ?2, '1')",
                   {entryName, pagePath});
}

std::vector<DiaryEntry> WorldQueries::selectBook() {
    return toDiary(world_.run(
        "SELECT objectName, objectPath FROM adventureBook WHERE objectStatus = '1' ORDER BY id ASC"));
}

std::vector<DiaryEntry> WorldQueries::isBook(std::string_view entryName) {
    return toDiary(
        world_.run("SELECT objectName, objectPath FROM adventureBook WHERE objectName = ?1 ORDER BY id ASC",
                   {entryName}));
}

// ---- memory map ----

void WorldQueries::insertMemoryMaps(std::string_view sceneName) {
    // The table has no unique constraint, so this lookup keeps a scene from being recorded twice.
    // A failed read also looks empty, hence the separate test for an open world.
    if (!world_.isOpen() || !selectMemoryMapOnScene(sceneName).empty()) return;
    journal_.write("INSERT INTO memoryMap (sceneName) VALUES (?1)", {sceneName});
}

std::vector<PresenceRecord> WorldQueries::selectMemoryMapOnScene(std::string_view sceneName) {
    std::vector<PresenceRecord> records;
    // Selects a constant for each match: the presence of a row is the answer, and an empty list
    // means none was found.
    for (auto& r : orEmpty(world_.run(
             "SELECT 'true' AS isInserted FROM memoryMap WHERE sceneName = ?1 ORDER BY id ASC", {sceneName})))
        records.push_back({r[0]});
    return records;
}

std::vector<MemoryMapRecord> WorldQueries::selectMemoryMap() {
    std::vector<MemoryMapRecord> records;
    for (auto& r : orEmpty(world_.run("SELECT sceneName FROM memoryMap ORDER BY id ASC")))
        records.push_back({r[0]});
    return records;
}

// ---- puzzles ----

std::vector<PuzzleRecord> WorldQueries::selectPuzzle(std::string_view puzzleName) {
    std::vector<PuzzleRecord> records;
    for (auto& r :
         orEmpty(world_.run("SELECT puzzleName, a, b, c, d, e, f, g, h, i, j, k, l FROM puzzles WHERE "
                            "puzzleName = ?1 ORDER BY id ASC",
                            {puzzleName})))
        records.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]});
    return records;
}

// Gives the earliest round still marked 'False', exactly as the seeding spells it. Once that round
// is updated to another word, the next one comes up; an empty list means none is left.
std::vector<OneWordRecord> WorldQueries::selectOneWord() {
    std::vector<OneWordRecord> records;
    for (auto& r : orEmpty(world_.run("SELECT puzzleName, solved FROM oneWord4Images WHERE solved = 'False' "
                                      "ORDER BY id ASC LIMIT 1 OFFSET 0")))
        records.push_back({r[0], r[1]});
    return records;
}

void WorldQueries::updateOneWord4Images(std::string_view roundName, std::string_view solved) {
    // Values bind by number, not by place in the text: ?1 is the round although it stands last.
    journal_.write("UPDATE oneWord4Images SET solved = ?2 WHERE puzzleName = ?1", {roundName, solved});
}

}  // namespace game
