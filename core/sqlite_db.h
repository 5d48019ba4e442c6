#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {
class Log;
}

namespace game {

// One SQLite connection. Statements are fixed SQL texts whose values are always bound as text
// parameters; prepared statements are kept and reused. A failing statement logs one line (unless the
// connection is quiet) and reports nothing, so callers can carry on with an empty result; what went
// wrong stays readable until the next statement.
class SqliteDb {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    enum class OpenResult { Opened, NotADatabase, Failed };
    // How the file is opened: for writing (made when absent), or for reading.
    enum class Access { Write, Read };

    // How long a statement waits for another connection that holds the file, before it fails.
    static constexpr int kBusyTimeoutMs = 3000;

    explicit SqliteDb(eng::Log& log);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens (or creates) the file and makes sure it reads as an intact database. Unless the result is
    // Opened the connection is closed again; on NotADatabase the caller may move the file aside.
    // A symbolic link is never followed.
    OpenResult open(const std::filesystem::path& file, Access access = Access::Write);
    // A database of its own in memory, gone when closed.
    bool openInMemory();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    bool inTransaction() const;
    // The file was opened for reading only (SQLite falls back to that for a file it may not write).
    bool readOnly() const;
    void setBusyTimeout(int ms);
    // The open file was removed, or renamed, since it was opened.
    bool hasMoved();
    void setQuiet(bool quiet) { quiet_ = quiet; }

    // Runs one statement; every value in `params` is bound as text, ?1 first. Yields the rows as text
    // (NULL reads as ""), or nothing when the statement fails.
    std::optional<Rows> run(std::string_view sql, std::initializer_list<std::string_view> params = {});
    std::optional<Rows> run(std::string_view sql, const std::vector<std::string>& params);
    bool exec(std::string_view sql, std::initializer_list<std::string_view> params = {}) {
        return run(sql, params).has_value();
    }

    // Replaces the whole of `target` with this database.
    bool copyInto(SqliteDb& target);

    // The extended result code of the last failure (SQLITE_OK when the last call worked), the errno
    // of the system call behind it, and both in words.
    int lastCode() const { return lastCode_; }
    int lastErrno() const { return lastErrno_; }
    std::string lastError() const;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    std::optional<Rows> runBound(std::string_view sql, const std::string_view* params, size_t count);
    sqlite3_stmt* prepared(std::string_view sql);
    OpenResult check();
    void remember(int code);
    void fail(std::string_view what, std::string_view sql);

    eng::Log& log_;
    sqlite3* db_ = nullptr;
    bool reportedClosed_ = false;
    bool quiet_ = false;
    int busyTimeoutMs_ = kBusyTimeoutMs;
    int lastCode_ = 0;
    int lastErrno_ = 0;
    std::string lastMessage_;
    std::unordered_map<std::string, Statement> statements_;
};

// A transaction, or a part of the one already running: all of it is kept, or none of it, and the
// rest of an enclosing transaction stays. Rolled back on destruction unless it was committed.
class Transaction {
public:
    explicit Transaction(SqliteDb& db)
        : db_(db), outermost_(!db.inTransaction()), open_(db.exec("SAVEPOINT part")) {}
    ~Transaction() {
        if (open_) undo();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return open_; }
    bool commit() {
        if (!open_) return false;
        open_ = false;
        if (db_.exec("RELEASE part")) return true;
        undo();
        return false;
    }

private:
    void undo() {
        open_ = false;
        if (!db_.inTransaction()) return;
        if (outermost_) {
            db_.exec("ROLLBACK");
            return;
        }
        db_.exec("ROLLBACK TO part");
        db_.exec("RELEASE part");
    }

    SqliteDb& db_;
    bool outermost_;
    bool open_;
};

}  // namespace game
