/*
 * Wraps one SQLite connection so that callers pass SQL text and get rows of text back. Both run
 * overloads end in runBound, which takes a kept statement from prepared, binds, steps and resets
 * it, and notes the outcome through remember. A file must pass check before open keeps it. The
 * kept statements belong to the connection, so close drops them before the handle.
 */
#include "core/sqlite_db.h"

#include <sqlite3.h>

#include <cstring>

#include "engine/log.h"

namespace game {

void SqliteDb::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDb::SqliteDb(eng::Log& log) : log_(log) {}

SqliteDb::~SqliteDb() {
    close();
}

SqliteDb::OpenResult SqliteDb::open(const std::filesystem::path& file, Access access) {
    close();
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_NOFOLLOW;
    switch (access) {
        case Access::Write:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::Read:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the details and has to be
        // closed; without one, only the plain result code is left to explain the failure.
        lastCode_ = db ? sqlite3_extended_errcode(db) : code;
        lastErrno_ = db ? sqlite3_system_errno(db) : 0;
        lastMessage_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        if (!quiet_) log_.print("state store: could not open " + file.string() + " (" + lastError() + ")");
        sqlite3_close(db);
        return OpenResult::Failed;
    }
    db_ = db;
    reportedClosed_ = false;
    // Set before the first read: another program may hold the file whatever the journal mode, and
    // even the check below must wait for it rather than fail.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    sqlite3_extended_result_codes(db_, 1);
    // SQLite reads the file lazily, so a file that is not a database only shows itself on the first read.
    OpenResult result = check();
    // close leaves the noted error alone, so lastError still explains a check that failed in
    // SQLite.
    if (result != OpenResult::Opened) close();
    return result;
}

bool SqliteDb::openInMemory() {
    close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        log_.print("state store: no room in memory for the world");
        sqlite3_close(db);
        return false;
    }
    // No busy timeout and no check here: a private in-memory database starts empty, and no other
    // connection can hold it.
    db_ = db;
    reportedClosed_ = false;
    sqlite3_extended_result_codes(db_, 1);
    return true;
}

SqliteDb::OpenResult SqliteDb::check() {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    // Owned from here, so it is finalised on return, before open may close the connection.
    Statement check(raw);
    if (code == SQLITE_OK) code = sqlite3_step(check.get());
    remember(code);
    if (code == SQLITE_ROW) {
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        return verdict && std::string_view(verdict) == "ok" ? OpenResult::Opened : OpenResult::NotADatabase;
    }
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB, 267, gives 11,
    // SQLITE_CORRUPT. A busy file matches neither test below and comes out as Failed, so it is not
    // taken for a damaged one.
    int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::NotADatabase;
    if (!quiet_) log_.print("state store: could not read the database (" + lastError() + ")");
    return OpenResult::Failed;
}

void SqliteDb::close() {
    // sqlite3_close refuses with SQLITE_BUSY while a prepared statement remains, so the statements
    // go first.
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteDb::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

bool SqliteDb::readOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteDb::hasMoved() {
    int moved = 0;
    return db_ && sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

void SqliteDb::setBusyTimeout(int ms) {
    busyTimeoutMs_ = ms;
    if (db_) sqlite3_busy_timeout(db_, ms);
}

std::optional<SqliteDb::Rows> SqliteDb::run(std::string_view sql,
                                            std::initializer_list<std::string_view> params) {
    return runBound(sql, params.begin(), params.size());
}

std::optional<SqliteDb::Rows> SqliteDb::run(std::string_view sql, const std::vector<std::string>& params) {
    std::vector<std::string_view> views(params.begin(), params.end());
    return runBound(sql, views.data(), views.size());
}

std::optional<SqliteDb::Rows> SqliteDb::runBound(std::string_view sql, const std::string_view* params,
                                                 size_t count) {
    if (!db_) {
        lastCode_ = SQLITE_CANTOPEN;
        lastErrno_ = 0;
        lastMessage_ = "no database is open";
        // Said once: without a database every statement of the game would say it again.
        if (!reportedClosed_) fail("no database is open", sql);
        reportedClosed_ = true;
        return std::nullopt;
    }
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return std::nullopt;
    // SQLite would quietly run an unbound parameter as NULL. The count is the largest index, so a
    // text using ?1 twice and ?2 once takes two values.
    if (static_cast<int>(count) != sqlite3_bind_parameter_count(statement)) {
        fail("wrong number of parameters", sql);
        return std::nullopt;
    }
    for (size_t i = 0; i < count; ++i) {
        // An empty view may carry no pointer, and SQLite would bind that as NULL rather than "".
        const char* text = params[i].data() ? params[i].data() : "";
        // The length is passed because a view need not end in a zero byte, and SQLITE_TRANSIENT
        // makes SQLite copy the text.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), text, static_cast<int>(params[i].size()),
                          SQLITE_TRANSIENT);
    }
    Rows rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        int columns = sqlite3_column_count(statement);
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The byte count is asked for after the text, since fetching the text may convert the
            // value; using it also keeps embedded zero bytes.
            row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c)))
                                  : std::string());
        }
    }
    remember(code);
    bool ok = code == SQLITE_DONE;
    if (!ok) fail("statement failed", sql);
    // The statement stays in the map for the next run. A reset ends its read but keeps the bound
    // values, so these are cleared separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!ok) return std::nullopt;
    return rows;
}

bool SqliteDb::copyInto(SqliteDb& target) {
    if (!db_ || !target.db_) return false;
    sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
    if (!backup) {
        remember(sqlite3_extended_errcode(target.db_));
        return false;
    }
    int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    remember(code == SQLITE_DONE ? SQLITE_OK : code);
    target.statements_.clear();
    return code == SQLITE_DONE;
}

// The map owns the statement and the caller only borrows it, until close or until this database is
// the target of copyInto. The key is the exact text, so two spellings of one query are kept twice.
// A text that fails to prepare is not kept and is tried anew next time.
sqlite3_stmt* SqliteDb::prepared(std::string_view sql) {
    std::string key(sql);
    auto found = statements_.find(key);
    if (found != statements_.end()) return found->second.get();
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &raw, nullptr);
    if (code != SQLITE_OK) {
        remember(code);
        sqlite3_finalize(raw);
        fail("statement could not be prepared", sql);
        return nullptr;
    }
    return statements_.emplace(std::move(key), Statement(raw)).first->second.get();
}

void SqliteDb::remember(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        // A success wipes the earlier cause, so whoever needs it must read it before running even
        // a ROLLBACK. The message is copied below because SQLite reuses its buffer on later calls.
        lastCode_ = SQLITE_OK;
        lastErrno_ = 0;
        lastMessage_.clear();
        return;
    }
    lastCode_ = db_ ? sqlite3_extended_errcode(db_) : code;
    lastErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    lastMessage_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
}

std::string SqliteDb::lastError() const {
    // For instance, code 14 with errno 13 reads "unable to open database file; result code 14,
    // errno 13 Permission denied"; without an errno the last part is left out.
    std::string words = lastMessage_.empty() ? sqlite3_errstr(lastCode_) : lastMessage_;
    words += "; result code " + std::to_string(lastCode_);
    if (lastErrno_) words += ", errno " + std::to_string(lastErrno_) + " " + std::strerror(lastErrno_);
    return words;
}

void SqliteDb::fail(std::string_view what, std::string_view sql) {
    if (quiet_) return;
    std::string line = "state store: " + std::string(what);
    if (db_) line += " (" + lastError() + ")";
    line += ": " + std::string(sql);
    log_.print(line);
}

}  // namespace game
