/*
 * Reduces an SQLite database and the .box files beside it to strings, so that two states of a data
 * folder can be compared with ==. Query results pass through appendRows, which dumpDatabase uses
 * for the schema, user_version and the listed tables; tableRows later finds a table by the section
 * headers written there. DatabaseWatch reads a file in place through a connection it keeps open,
 * while readFolder copies the files to a scratch folder and opens only the copy.
 */
#include "tools/reliability/saved_world.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

namespace reliability {
namespace {

// The game's tables and SQLite's own counter table. Only these are read row by row; any other
// table shows in the schema lines, so a stray one still changes the dump.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTables = {{
    {"adventureBook", "SELECT * FROM adventureBook ORDER BY rowid"},
    {"checkStatus", "SELECT * FROM checkStatus ORDER BY rowid"},
    {"memoryMap", "SELECT * FROM memoryMap ORDER BY rowid"},
    {"myInventorySystem", "SELECT * FROM myInventorySystem ORDER BY rowid"},
    {"myItemsOnScreen", "SELECT * FROM myItemsOnScreen ORDER BY rowid"},
    {"oneWord4Images", "SELECT * FROM oneWord4Images ORDER BY rowid"},
    {"puzzles", "SELECT * FROM puzzles ORDER BY rowid"},
    {"sqlite_sequence", "SELECT * FROM sqlite_sequence ORDER BY rowid"},
}};

// Escaping keeps tabs and newlines free to separate values and rows. NULL becomes \N, while a
// stored backslash followed by N comes out as \\N, so the two never look alike.
std::string text(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return "\\N";
    auto bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    std::string out;
    // The length is asked for after sqlite3_column_text, so it counts the bytes of the converted
    // text, and a zero byte inside a value does not cut it short.
    for (int i = 0, n = sqlite3_column_bytes(statement, column); i < n; ++i) {
        char c = bytes[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Every row of a query, one line each, its values separated by tabs. False when the query fails.
bool appendRows(sqlite3* db, std::string_view sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            if (c) out += '\t';
            out += text(statement, c);
        }
        out += "\n";
    }
    sqlite3_finalize(statement);
    // The loop also ends on an error, so only SQLITE_DONE means the rows are complete. Rows read
    // before a failure stay in out.
    return code == SQLITE_DONE;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string dumpDatabase(sqlite3* db) {
    std::string schema;
    // Sorting by type and name makes the text independent of the order in which tables were
    // created.
    if (!appendRows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name", schema))
        return "unreadable: " + std::string(sqlite3_errmsg(db)) + "\n";
    if (schema.empty()) return "";
    std::string out = "schema\n" + schema;
    out += "user_version\n";
    appendRows(db, "PRAGMA user_version", out);
    for (const auto& [name, select] : kTables) {
        std::string rows;
        // A table that is absent fails to prepare and leaves no header, while an existing table
        // without rows still leaves one, so the two dumps differ.
        if (appendRows(db, select, rows)) out += "table " + std::string(name) + "\n" + rows;
    }
    return out;
}

DatabaseWatch::DatabaseWatch(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed too.
        // The null left in db_ is what open(), dataVersion() and dump() test.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

DatabaseWatch::~DatabaseWatch() {
    sqlite3_close(db_);
}

// Values are comparable only within one connection, so a caller must keep the same object between
// calls. The query yields a line such as "5\n", and stoll stops at the newline to return 5. No
// connection or a failed query gives -1.
long long DatabaseWatch::dataVersion() {
    std::string out;
    if (!db_ || !appendRows(db_, "PRAGMA data_version", out) || out.empty()) return -1;
    return std::stoll(out);
}

std::string DatabaseWatch::dump() {
    return db_ ? dumpDatabase(db_) : "";
}

std::map<std::string, std::string> readBoxes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> boxes;
    std::error_code ec;
    // With the error code passed, a folder that cannot be opened gives an empty map instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto& path = entry.path();
        if (path.extension() == ".box") boxes[path.stem().string()] = readFile(path);
    }
    return boxes;
}

SavedWorld readFolder(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                      std::string& integrity) {
    SavedWorld world;
    world.boxes = readBoxes(folder);
    integrity = "ok";
    std::error_code ec;
    // Everything in scratch is deleted first, so a log left from an earlier call cannot be paired
    // with the new copy. It must therefore never be the folder being read.
    std::filesystem::remove_all(scratch, ec);
    std::filesystem::create_directories(scratch);
    if (!std::filesystem::exists(folder / "data.db")) return world;
    // The log beside the file holds the newest commits; the copy replays it as the game would.
    for (const char* name : {"data.db", "data.db-wal"})
        if (std::filesystem::exists(folder / name)) std::filesystem::copy_file(folder / name, scratch / name);
    sqlite3* db = nullptr;
    // Write access lets SQLite recover the copied log, and without the create flag a missing file
    // is an error, not a new database.
    if (sqlite3_open_v2((scratch / "data.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return world;
    }
    std::string verdict;
    if (!appendRows(db, "PRAGMA integrity_check", verdict)) verdict = sqlite3_errmsg(db);
    while (!verdict.empty() && verdict.back() == '\n') verdict.pop_back();
    integrity = verdict;
    world.database = dumpDatabase(db);
    sqlite3_close(db);
    return world;
}

std::vector<std::string> tableRows(const std::string& dump, const std::string& table) {
    std::vector<std::string> rows;
    std::istringstream in(dump);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("table ", 0) == 0 || line == "schema" || line == "user_version") {
            // For table "puzzles" only the header "table puzzles" turns collecting on; the next
            // header turns it off.
            inside = line == "table " + table;
            continue;
        }
        if (inside) rows.push_back(line);
    }
    return rows;
}

}  // namespace reliability
