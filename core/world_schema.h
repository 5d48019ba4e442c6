#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

class SqliteDb;

// One table of the saved world: its name and the statements that make and drop it.
struct WorldTable {
    const char* name;
    const char* create;
    const char* drop;
};

// The seven tables, in the order they are created and dropped. Columns carry no type: every value is
// stored as text.
inline constexpr std::array<WorldTable, 7> kWorldTables = {{
    {"myInventorySystem",
     "CREATE TABLE IF NOT EXISTS myInventorySystem (id INTEGER PRIMARY KEY AUTOINCREMENT, objectName, "
     "objectPath, "
     "objectUsed, objectErrorMessage, objectSuccessMessage)",
     "DROP TABLE IF EXISTS myInventorySystem"},
    {"myItemsOnScreen",
     "CREATE TABLE IF NOT EXISTS myItemsOnScreen (id INTEGER PRIMARY KEY AUTOINCREMENT, scene, objectName, "
     "objectX, "
     "objectY, objectPath, objectClickable, objectMessage, objectAnimation, objectSound, objectWorkableOn, "
     "objectRemovable, objectErrorMessage, objectSuccessMessage, openScene)",
     "DROP TABLE IF EXISTS myItemsOnScreen"},
    {"checkStatus",
     "CREATE TABLE IF NOT EXISTS checkStatus (id INTEGER PRIMARY KEY AUTOINCREMENT, scene, status)",
     "DROP TABLE IF EXISTS checkStatus"},
    {"adventureBook",
     "CREATE TABLE IF NOT EXISTS adventureBook (id INTEGER PRIMARY KEY AUTOINCREMENT, objectName, "
     "objectPath, "
     "objectStatus)",
     "DROP TABLE IF EXISTS adventureBook"},
    {"puzzles",
     "CREATE TABLE IF NOT EXISTS puzzles (id INTEGER PRIMARY KEY AUTOINCREMENT, puzzleName, a, b, c, d, e, "
     "f, g, h, "
     "i, j, k, l)",
     "DROP TABLE IF EXISTS puzzles"},
    {"oneWord4Images",
     "CREATE TABLE IF NOT EXISTS oneWord4Images (id INTEGER PRIMARY KEY AUTOINCREMENT, puzzleName, solved)",
     "DROP TABLE IF EXISTS oneWord4Images"},
    {"memoryMap", "CREATE TABLE IF NOT EXISTS memoryMap (id INTEGER PRIMARY KEY AUTOINCREMENT, sceneName)",
     "DROP TABLE IF EXISTS memoryMap"},
}};

// PRAGMA user_version of the file this version of the game writes, and the statements that set it.
inline constexpr std::string_view kSchemaVersion = "1";
inline constexpr const char* kStampVersion = "PRAGMA user_version = 1";
inline constexpr const char* kStampEmpty = "PRAGMA user_version = 0";

// A row of the inventory; the seeding puts the diary there with it, and the scenes what is taken.
inline constexpr const char* kInsertInventory =
    "INSERT INTO myInventorySystem (objectName, objectPath, objectUsed, objectErrorMessage, "
    "objectSuccessMessage) VALUES (?1, ?2, '0', ?3, ?4)";

// The first-run flag: "Yes" once data.db holds a seeded world.
inline constexpr const char* kFlagBox = "databaseEntries";
inline constexpr const char* kFlagKey = "inserted";

// Every one of the seven tables is there.
bool hasAllWorldTables(SqliteDb& db);
// No table but the seven (and SQLite's own counter table) is there.
bool hasOnlyWorldTables(SqliteDb& db);
// The first column of the first row, "" when there is none.
std::string firstValue(SqliteDb& db, std::string_view sql);

}  // namespace game
