#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace reliability {

// Everything a data folder keeps of a player's progress, as text that compares exactly: the
// database (schema, user_version and every row of every table, ids included) and the bytes of
// every settings box file. A box that is absent has no entry.
struct SavedWorld {
    std::string database;  // empty when the folder has no database or the database has no tables
    std::map<std::string, std::string> boxes;  // by box name ("settings", ...)
    bool operator==(const SavedWorld&) const = default;
};

// One connection of our own to a database file, read only, for watching a running game's saves.
class DatabaseWatch {
public:
    explicit DatabaseWatch(const std::filesystem::path& file);
    ~DatabaseWatch();
    DatabaseWatch(const DatabaseWatch&) = delete;
    DatabaseWatch& operator=(const DatabaseWatch&) = delete;

    bool open() const { return db_ != nullptr; }
    // Changes whenever another connection commits.
    long long dataVersion();
    std::string dump();

private:
    sqlite3* db_ = nullptr;
};

// The database as canonical text, through the given connection.
std::string dumpDatabase(sqlite3* db);

// What a crash left in `folder`, read from a copy made in `scratch` so the folder itself stays as
// it was for the game's next start. `integrity` gets the answer of PRAGMA integrity_check.
SavedWorld readFolder(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                      std::string& integrity);

// The box files of a folder.
std::map<std::string, std::string> readBoxes(const std::filesystem::path& folder);

// The rows of one table in a dump, one line each (empty when the table is absent).
std::vector<std::string> tableRows(const std::string& dump, const std::string& table);

}  // namespace reliability
