#include "core/sqlite_db.h"

#include <sqlite3.h>

#include "engine/log.h"

namespace game {

void SqliteDb::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDb::SqliteDb(eng::Log& log) : log_(log) {}

SqliteDb::~SqliteDb() {
    close();
}

SqliteDb::OpenResult SqliteDb::open(const std::filesystem::path& file) {
    close();
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        log_.print("state store: could not open " + file.string() + " (" +
                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + ")");
        sqlite3_close(db);
        return OpenResult::Failed;
    }
    db_ = db;
    reportedClosed_ = false;
    // SQLite reads the file lazily, so a file that is not a database only shows itself on the first read.
    OpenResult result = check();
    if (result != OpenResult::Opened) close();
    return result;
}

SqliteDb::OpenResult SqliteDb::check() {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    Statement check(raw);
    if (code == SQLITE_OK) code = sqlite3_step(check.get());
    if (code == SQLITE_ROW) {
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        return verdict && std::string_view(verdict) == "ok" ? OpenResult::Opened : OpenResult::NotADatabase;
    }
    int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::NotADatabase;
    log_.print(std::string("state store: could not read the database (") + sqlite3_errmsg(db_) + ")");
    return OpenResult::Failed;
}

void SqliteDb::close() {
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteDb::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

std::optional<SqliteDb::Rows> SqliteDb::run(std::string_view sql,
                                            std::initializer_list<std::string_view> params) {
    if (!db_) {
        // Said once: without a database every statement of the game would say it again.
        if (!reportedClosed_) fail("no database is open", sql);
        reportedClosed_ = true;
        return std::nullopt;
    }
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return std::nullopt;
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) {
        fail("wrong number of parameters", sql);
        return std::nullopt;
    }
    int index = 1;
    for (std::string_view value : params) {
        // An empty view may carry no pointer, and SQLite would bind that as NULL rather than "".
        const char* text = value.data() ? value.data() : "";
        sqlite3_bind_text(statement, index++, text, static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        int columns = sqlite3_column_count(statement);
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c)))
                                  : std::string());
        }
    }
    bool ok = code == SQLITE_DONE;
    if (!ok) fail("statement failed", sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!ok) return std::nullopt;
    return rows;
}

sqlite3_stmt* SqliteDb::prepared(std::string_view sql) {
    std::string key(sql);
    auto found = statements_.find(key);
    if (found != statements_.end()) return found->second.get();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        fail("statement could not be prepared", sql);
        return nullptr;
    }
    return statements_.emplace(std::move(key), Statement(raw)).first->second.get();
}

void SqliteDb::fail(std::string_view what, std::string_view sql) {
    std::string line = "state store: " + std::string(what);
    if (db_) line += " (" + std::string(sqlite3_errmsg(db_)) + ")";
    line += ": " + std::string(sql);
    log_.print(line);
}

}  // namespace game
