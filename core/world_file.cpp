#include "core/world_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "core/private_copy.h"
#include "core/typed_state.h"
#include "core/world_schema.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// data.db and the files SQLite keeps beside it.
constexpr std::array<const char*, 4> kCompanions = {"", "-wal", "-shm", "-journal"};
// The files a saved world is read from; the index is only rebuilt from them.
constexpr std::array<const char*, 3> kSavedWorldFiles = {"", "-wal", "-journal"};

fs::path withSuffix(const fs::path& file, const char* suffix) {
    auto named = file;
    named += suffix;
    return named;
}

bool standsThere(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// The files a saved world is read from, as lstat finds them: the same text later means nothing
// has touched them since.
std::string stampOf(const fs::path& file) {
    std::string stamp;
    for (const char* suffix : kSavedWorldFiles) {
        struct stat now {};
        if (::lstat(withSuffix(file, suffix).c_str(), &now) != 0) {
            stamp += "-;";
            continue;
        }
        stamp += std::to_string(now.st_dev) + ":" + std::to_string(now.st_ino) + ":" +
                 std::to_string(now.st_size) + ":" + std::to_string(now.st_mtim.tv_sec) + "." +
                 std::to_string(now.st_mtim.tv_nsec) + ";";
    }
    return stamp;
}

// Something stands at the path that is no regular file: a link, a pipe, a device, a socket or a
// folder. It is looked at without following a link and, where SQLite reads it as a file, opened
// without waiting on a pipe and looked at again; what cannot be looked at is left for SQLite to say.
bool isOdd(const fs::path& file, bool open) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) return false;
    if (!S_ISREG(link.st_mode)) return true;
    if (!open) return false;
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP;
    struct stat opened {};
    bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == link.st_dev &&
                opened.st_ino == link.st_ino;
    ::close(fd);
    return !same;
}

// SQLite could not write: the file or its folder is read-only, or the index beside it cannot be made.
bool cannotWrite(const SqliteDb& db) {
    int primary = db.lastCode() & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

}  // namespace

SaveFailure failureOf(const SqliteDb& db, std::string_view during) {
    SaveFault fault = saveFaultOfSqlite(db.lastCode(), db.lastErrno()).value_or(SaveFault::CannotWrite);
    return SaveFailure{fault, std::string(during) + ": " + db.lastError()};
}

WorldFile::WorldFile(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log)
    : documentsDir_(std::move(documentsDir)),
      file_(documentsDir_ / "data.db"),
      boxes_(boxes),
      log_(log),
      disk_(log),
      replayed_(log) {
    // The store says a failed write in its own words, with its cause, once; the statement lines
    // would repeat it at every retry.
    disk_.setQuiet(true);
}

std::optional<SaveFailure> WorldFile::open() {
    disk_.close();
    identity_.reset();
    replayed_.close();
    awaitingWrite_ = false;
    rewriting_ = false;
    setAside_.clear();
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
    setAsideOddFiles();
    auto result = disk_.open(file_);
    if (result == SqliteDb::OpenResult::Failed && standsThere(file_)) return openSavedReadOnly();
    if (result == SqliteDb::OpenResult::NotADatabase) {
        moveAsideSaying("damaged", "is not a readable database");
        result = disk_.open(file_);
    }
    if (result == SqliteDb::OpenResult::Opened && !holdsOurWorld()) {
        disk_.close();
        moveAsideSaying("foreign", "is not a database of this game (or of a newer version of it)");
        result = disk_.open(file_);
    }
    if (result == SqliteDb::OpenResult::Opened && !flagTellsOfTheWorld()) {
        disk_.close();
        moveAsideSaying("unflagged", "holds a world whose first-run flag is not a word the game knows");
        result = disk_.open(file_);
    }
    if (result != SqliteDb::OpenResult::Opened) return false;
    chooseJournal();
    rememberIdentity();
    return true;
}

// A folder that may be read but not written still holds the saved world: the session starts from
// it, the probe says that it cannot be saved, and every step tries to write again. Where even a
// read needs a write (the index beside a write-ahead log cannot be made there), the saved world is
// read from a copy.
bool WorldFile::openSavedReadOnly() {
    if (disk_.open(file_, SqliteDb::Access::Read) != SqliteDb::OpenResult::Opened)
        return cannotWrite(disk_) && readFromCopy();
    if (!holdsOurWorld() || !flagTellsOfTheWorld()) {
        disk_.close();
        return false;
    }
    rememberIdentity();
    return true;
}

// data.db and its logs are copied into a private folder, where SQLite may replay the steps a log
// still holds, and the world is read from there into memory. The file itself is opened again
// once it can be written, and must then be found as it was read.
bool WorldFile::readFromCopy() {
    std::string why = disk_.lastError();
    rememberIdentity();
    PrivateCopy copy;
    bool copied = copy.error().empty();
    for (const char* suffix : kSavedWorldFiles) copied = copied && copy.add(withSuffix(file_, suffix));
    std::string name = file_.filename().string();
    if (!copied) {
        log_.print("state store: " + name + " cannot be read in its folder (" + why +
                   ") and could not be copied (" + copy.error() + ")");
        return false;
    }
    bool read = disk_.open(copy.folder() / file_.filename()) == SqliteDb::OpenResult::Opened &&
                holdsOurWorld() && flagTellsOfTheWorld() && replayed_.openInMemory() &&
                disk_.copyInto(replayed_);
    disk_.close();
    if (!read) {
        replayed_.close();
        return false;
    }
    awaitingWrite_ = true;
    log_.print("state store: " + name + " cannot be read in its folder (" + why +
               "); read the saved world from a copy, with every step its logs hold");
    return true;
}

// A pipe would hang the start, a link would have the game write elsewhere, a device or a folder
// is no database: each is a damaged file, set aside with everything beside it.
void WorldFile::setAsideOddFiles() {
    for (const char* suffix : kCompanions) {
        // The index is mapped into memory by SQLite alone: a descriptor of ours closed on it would
        // drop the locks SQLite holds there.
        if (!isOdd(withSuffix(file_, suffix), std::string_view(suffix) != "-shm")) continue;
        moveAsideSaying("damaged",
                        *suffix == '\0'
                            ? "is not a regular file (a link, a pipe, a device or a folder)"
                            : "has a " + file_.filename().string() + suffix + " that is not a regular file");
        return;
    }
}

// The session starts from the saved world. A file that cannot be read whole is not written to
// either: a seeding over it would drop a world the player never saw.
bool WorldFile::loadInto(SqliteDb& world) {
    SqliteDb& saved = replayed_.isOpen() ? replayed_ : disk_;
    bool loaded = saved.copyInto(world);
    replayed_.close();
    if (loaded) return true;
    log_.print("state store: " + file_.filename().string() + " could not be read (" + saved.lastError() +
               "); the session is kept in memory only");
    disk_.close();
    awaitingWrite_ = false;
    world.openInMemory();
    return false;
}

// Reading is not enough: a folder made read-only, a full disk or a file held by another program
// only shows on a write, and the player is told before the first step rather than after it. The
// probe stores the version the file already has.
std::optional<SaveFailure> WorldFile::probe() {
    if (awaitingWrite_) reopenForWriting();
    if (!disk_.isOpen() && awaitingWrite_) return failure("data.db cannot be opened for writing");
    const char* stamp =
        firstValue(disk_, "PRAGMA user_version") == kSchemaVersion ? kStampVersion : kStampEmpty;
    if (disk_.exec("BEGIN IMMEDIATE") && disk_.exec(stamp) && disk_.exec("COMMIT")) return std::nullopt;
    auto said = failure("the start-up write probe failed");
    if (disk_.inTransaction()) disk_.exec("ROLLBACK");
    return said;
}

// A connection that fails to open leaves the file closed, and the next step tries again.
void WorldFile::reopenForWriting() {
    if (disk_.open(file_) != SqliteDb::OpenResult::Opened) {
        awaitingWrite_ = true;
        return;
    }
    awaitingWrite_ = false;
    if (!disk_.readOnly()) chooseJournal();
}

bool WorldFile::isLost() {
    if (rewriting_) return true;
    if (!identity_) return false;
    // A file waiting to be written must be found as the saved world was read from it: a log gone
    // or changed since would have the steps of the session written over another world.
    if (!disk_.isOpen()) return awaitingWrite_ && stampOf(file_) != readAs_;
    struct stat now {};
    bool same = ::lstat(file_.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == identity_->first &&
                now.st_ino == identity_->second;
    return !same || disk_.hasMoved();
}

// The world in memory holds every step of the session, so nothing is lost with the file. What
// stands at the path instead is kept aside, and so are the logs a removed file left behind.
std::optional<SaveFailure> WorldFile::rewriteFrom(SqliteDb& world) {
    disk_.close();
    if (!rewriting_) {
        rewriting_ = true;
        bool replaced = standsThere(file_);
        std::string said = "state store: " + file_.filename().string() +
                           (replaced ? " was replaced by another file" : " was removed") +
                           " while the game ran";
        bool leftovers = false;
        for (const char* suffix : kCompanions)
            leftovers = leftovers || standsThere(withSuffix(file_, suffix));
        if (leftovers) {
            std::error_code ec;
            auto aside = moveAside(replaced ? "replaced" : "removed", ec);
            if (!aside && replaced) {
                rewriting_ = false;
                return SaveFailure{SaveFault::CannotWrite,
                                   said + ", and it could not be moved aside: " + ec.message()};
            }
            if (aside)
                said +=
                    (replaced ? "; kept what stood there as " : "; kept the files it left beside it as ") +
                    aside->filename().string();
        }
        log_.print(said + "; writing the whole world from memory into a new " + file_.filename().string());
    }
    if (disk_.open(file_) != SqliteDb::OpenResult::Opened) return failure("a new data.db could not be made");
    chooseJournal();
    if (!world.copyInto(disk_)) {
        auto said = failureOf(world, "the world could not be written into a new data.db");
        disk_.close();
        return said;
    }
    rewriting_ = false;
    rememberIdentity();
    log_.print("state store: the new " + file_.filename().string() + " holds the whole world");
    return std::nullopt;
}

SaveFailure WorldFile::failure(std::string_view during) const {
    return failureOf(disk_, during);
}

void WorldFile::rememberIdentity() {
    readAs_ = stampOf(file_);
    struct stat now {};
    if (::lstat(file_.c_str(), &now) == 0)
        identity_.emplace(now.st_dev, now.st_ino);
    else
        identity_.reset();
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

// The first-run flag says "Yes" or "No", or nothing at all. Any other word does not tell whether
// the file holds the player's world, and the seeding it calls for would drop that world unseen.
bool WorldFile::flagTellsOfTheWorld() {
    if (firstValue(disk_, "SELECT count(*) FROM sqlite_master") == "0") return true;
    return firstRunFlagOf(boxes_.read(kFlagBox, kFlagKey)) != FirstRunFlag::Unknown;
}

bool WorldFile::isOurUnstampedWorld() {
    return hasAllWorldTables(disk_) &&
           firstRunFlagOf(boxes_.read(kFlagBox, kFlagKey)) == FirstRunFlag::Seeded;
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

// data.db and what stands beside it get the first name "data.db.KIND-N" that none of them has; an
// index beside a regular file is only rebuilt from it, so it goes.
std::optional<std::filesystem::path> WorldFile::moveAside(const std::string& kind, std::error_code& ec) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = withSuffix(file_, ("." + kind + "-" + std::to_string(n)).c_str());
        bool taken = false;
        for (const char* suffix : kCompanions) taken = taken || standsThere(withSuffix(aside, suffix));
        if (!taken) break;
    }
    if (standsThere(file_)) {
        std::filesystem::rename(file_, aside, ec);
        if (ec) return std::nullopt;
    }
    std::error_code besideError;
    for (const char* suffix : kCompanions) {
        if (*suffix == '\0') continue;
        auto beside = withSuffix(file_, suffix);
        if (std::string_view(suffix) == "-shm" && !isOdd(beside, false))
            std::filesystem::remove(beside, besideError);
        else if (standsThere(beside))
            std::filesystem::rename(beside, withSuffix(aside, suffix), besideError);
    }
    return aside;
}

// The file is kept for a look later; the game starts a fresh world beside it.
void WorldFile::moveAsideSaying(const std::string& kind, const std::string& reason) {
    std::error_code ec;
    auto aside = moveAside(kind, ec);
    if (!aside) {
        log_.print("state store: " + file_.filename().string() + " " + reason + " and could not be moved (" +
                   ec.message() + ")");
        return;
    }
    setAside_.push_back(aside->filename().string());
    log_.print("state store: " + file_.filename().string() + " " + reason + "; moved it to " +
               aside->filename().string() + " and started a fresh world");
}

}  // namespace game
