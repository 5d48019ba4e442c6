#include "core/world_file.h"

#include <system_error>

#include "core/world_schema.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {

WorldFile::WorldFile(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log)
    : documentsDir_(std::move(documentsDir)),
      file_(documentsDir_ / "data.db"),
      boxes_(boxes),
      log_(log),
      disk_(log) {
    // The store says a failed write in its own words, with its cause, once; the statement lines
    // would repeat it at every retry.
    disk_.setQuiet(true);
}

std::optional<SaveFailure> WorldFile::open() {
    disk_.close();
    std::error_code ec;
    std::filesystem::create_directories(documentsDir_, ec);
    if (openDisk()) return std::nullopt;
    SaveFault fault =
        ec ? saveFaultOfErrno(ec.value())
           : saveFaultOfSqlite(disk_.lastCode(), disk_.lastErrno()).value_or(SaveFault::CannotWrite);
    std::string detail =
        ec ? "the documents folder " + documentsDir_.string() + " cannot be made: " + ec.message()
           : file_.filename().string() + " cannot be opened: " + disk_.lastError();
    return SaveFailure{fault, detail + "; the session is kept in memory only"};
}

bool WorldFile::openDisk() {
    auto result = disk_.open(file_);
    // A folder that may be read but not written still holds the saved world: the session starts
    // from it, and the probe says that it cannot be saved.
    std::error_code ec;
    if (result == SqliteDb::OpenResult::Failed && std::filesystem::exists(file_, ec) &&
        disk_.open(file_, true) == SqliteDb::OpenResult::Opened) {
        if (holdsOurWorld()) return true;
        disk_.close();
        return false;
    }
    if (result == SqliteDb::OpenResult::NotADatabase) {
        moveAside("damaged", "is not a readable database");
        result = disk_.open(file_);
    }
    if (result == SqliteDb::OpenResult::Opened && !holdsOurWorld()) {
        disk_.close();
        moveAside("foreign", "is not a database of this game (or of a newer version of it)");
        result = disk_.open(file_);
    }
    if (result != SqliteDb::OpenResult::Opened) return false;
    chooseJournal();
    return true;
}

// The session starts from the saved world. A file that cannot be read whole is not written to
// either: a seeding over it would drop a world the player never saw.
bool WorldFile::loadInto(SqliteDb& world) {
    if (disk_.copyInto(world)) return true;
    log_.print("state store: " + file_.filename().string() + " could not be read (" + disk_.lastError() +
               "); the session is kept in memory only");
    disk_.close();
    world.openInMemory();
    return false;
}

// Reading is not enough: a folder made read-only, a full disk or a file held by another program
// only shows on a write, and the player is told before the first step rather than after it. The
// probe stores the version the file already has.
std::optional<SaveFailure> WorldFile::probe() {
    const char* stamp =
        firstValue(disk_, "PRAGMA user_version") == kSchemaVersion ? kStampVersion : kStampEmpty;
    if (disk_.exec("BEGIN IMMEDIATE") && disk_.exec(stamp) && disk_.exec("COMMIT")) return std::nullopt;
    auto said = failure("the start-up write probe failed");
    if (disk_.inTransaction()) disk_.exec("ROLLBACK");
    return said;
}

void WorldFile::reopenForWriting() {
    if (disk_.open(file_) == SqliteDb::OpenResult::Opened)
        chooseJournal();
    else
        disk_.open(file_, true);
}

SaveFailure WorldFile::failure(std::string_view during) const {
    SaveFault fault = saveFaultOfSqlite(disk_.lastCode(), disk_.lastErrno()).value_or(SaveFault::CannotWrite);
    return SaveFailure{fault, std::string(during) + ": " + disk_.lastError()};
}

// Our file carries our schema version and no table but ours; a new file carries nothing yet. The
// seeding stamps the version in the same transaction as the tables, so a world of ours is never
// without it, and a later version can tell this file apart from its own and upgrade it. A file of
// ours from before the stamp (the seven tables, the first-run flag "Yes", version 0) is stamped.
bool WorldFile::holdsOurWorld() {
    std::string all = firstValue(disk_, "SELECT count(*) FROM sqlite_master");
    if (all.empty() || all == "0") return true;
    if (!hasOnlyWorldTables(disk_)) return false;
    std::string version = firstValue(disk_, "PRAGMA user_version");
    if (version == kSchemaVersion) return true;
    if (version != "0" || !isOurUnstampedWorld()) return false;
    bool stamped = disk_.exec("BEGIN IMMEDIATE") && disk_.exec(kStampVersion) && disk_.exec("COMMIT");
    if (!stamped && disk_.inTransaction()) disk_.exec("ROLLBACK");
    log_.print("state store: " + file_.filename().string() +
               " holds this game's world without its version; " +
               (stamped ? "stamped it" : "keeping it unstamped for now"));
    return true;
}

bool WorldFile::isOurUnstampedWorld() {
    return hasAllWorldTables(disk_) && boxes_.read(kFlagBox, kFlagKey) == "Yes";
}

// Write-ahead logging keeps readers and the writer apart and makes a commit one append. FULL
// synchronisation makes each commit durable before the first-run flag is saved after it, so the
// flag never claims a world that a power cut took back.
void WorldFile::chooseJournal() {
    auto mode = disk_.run("PRAGMA journal_mode = WAL");
    if (!mode || mode->empty() || mode->front().front() != "wal")
        log_.print("state store: write-ahead logging is not available; using the default journal");
    disk_.exec("PRAGMA synchronous = FULL");
}

// The file is kept for a look later; the game starts a fresh world beside it.
void WorldFile::moveAside(const std::string& kind, const std::string& reason) {
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += "." + kind + "-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        log_.print("state store: " + file_.filename().string() + " " + reason + " and could not be moved (" +
                   ec.message() + ")");
        return;
    }
    // A log or index left beside it belongs to the damaged file, not to the fresh one.
    auto wal = file_, movedWal = aside;
    wal += "-wal";
    movedWal += "-wal";
    std::filesystem::rename(wal, movedWal, ec);
    auto shm = file_;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    log_.print("state store: " + file_.filename().string() + " " + reason + "; moved it to " +
               aside.filename().string() + " and started a fresh world");
}

}  // namespace game
