#include "core/state_store.h"

#include <algorithm>
#include <array>
#include <map>
#include <system_error>

#include "core/box_catalogue.h"
#include "core/room_table.h"
#include "core/seed_rows.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {
namespace {

struct Table {
    const char* name;
    const char* create;
    const char* drop;
};

// The seven tables, in the order they are created and dropped. Columns carry no type: every value is
// stored as text.
constexpr std::array<Table, 7> kTables = {{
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

constexpr std::string_view kStageColumns =
    "SELECT objectName, objectX, objectY, objectPath, objectClickable, objectMessage, objectAnimation, "
    "objectSound, objectWorkableOn, objectRemovable, objectErrorMessage, objectSuccessMessage, openScene "
    "FROM myItemsOnScreen WHERE scene = ?1 ORDER BY id ASC";

// PRAGMA user_version of the file this version of the game writes.
constexpr const char* kSchemaVersion = "1";

constexpr const char* kStampVersion = "PRAGMA user_version = 1";
constexpr const char* kStampEmpty = "PRAGMA user_version = 0";

constexpr const char* kInsertInventory =
    "INSERT INTO myInventorySystem (objectName, objectPath, objectUsed, objectErrorMessage, "
    "objectSuccessMessage) VALUES (?1, ?2, '0', ?3, ?4)";

// How long a step waits for the file once another program is known to keep it.
constexpr int kBusyRetryMs = 100;

constexpr const char* kFlagBox = "databaseEntries";
constexpr const char* kFlagKey = "inserted";

using Rows = SqliteDb::Rows;

Rows orEmpty(std::optional<Rows> rows) {
    return rows ? std::move(*rows) : Rows{};
}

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

bool hasAllTablesIn(SqliteDb& db) {
    if (!db.isOpen()) return false;
    auto count = db.run(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {kTables[0].name, kTables[1].name, kTables[2].name, kTables[3].name, kTables[4].name, kTables[5].name,
         kTables[6].name});
    return count && !count->empty() && count->front().front() == std::to_string(kTables.size());
}

std::string firstValue(SqliteDb& db, std::string_view sql) {
    auto rows = db.run(sql);
    return rows && !rows->empty() && !rows->front().empty() ? rows->front().front() : std::string();
}

}  // namespace

StateStore::StateStore(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log)
    : documentsDir_(std::move(documentsDir)),
      file_(documentsDir_ / "data.db"),
      boxes_(boxes),
      log_(log),
      world_(log),
      disk_(log) {
    // The store says a failed write in its own words, with its cause, once; the statement lines
    // would repeat it at every retry.
    disk_.setQuiet(true);
}

StateStore::~StateStore() {
    listener_ = nullptr;
    dbClose();
}

// ---- connection and life cycle ----

void StateStore::openDB() {
    dbClose();
    std::error_code ec;
    std::filesystem::create_directories(documentsDir_, ec);
    bool onDisk = openDisk();
    if (!world_.openInMemory()) return;
    if (!onDisk) {
        SaveFault fault =
            ec ? saveFaultOfErrno(ec.value())
               : saveFaultOfSqlite(disk_.lastCode(), disk_.lastErrno()).value_or(SaveFault::CannotWrite);
        std::string detail =
            ec ? "the documents folder " + documentsDir_.string() + " cannot be made: " + ec.message()
               : file_.filename().string() + " cannot be opened: " + disk_.lastError();
        report({fault, detail + "; the session is kept in memory only"});
        return;
    }
    loadWorld();
    probeDisk();
}

bool StateStore::openDisk() {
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
        moveFileAside("damaged", "is not a readable database");
        result = disk_.open(file_);
    }
    if (result == SqliteDb::OpenResult::Opened && !holdsOurWorld()) {
        disk_.close();
        moveFileAside("foreign", "is not a database of this game (or of a newer version of it)");
        result = disk_.open(file_);
    }
    if (result != SqliteDb::OpenResult::Opened) return false;
    chooseJournal();
    return true;
}

// Reading is not enough: a folder made read-only, a full disk or a file held by another program
// only shows on a write, and the player is told before the first step rather than after it. The
// probe stores the version the file already has.
void StateStore::probeDisk() {
    const char* stamp =
        firstValue(disk_, "PRAGMA user_version") == kSchemaVersion ? kStampVersion : kStampEmpty;
    if (disk_.exec("BEGIN IMMEDIATE") && disk_.exec(stamp) && disk_.exec("COMMIT")) return;
    auto failure = diskFailure("the start-up write probe failed");
    if (disk_.inTransaction()) disk_.exec("ROLLBACK");
    if (failure) report(*failure);
}

// The session starts from the saved world. A file that cannot be read whole is not written to
// either: a seeding over it would drop a world the player never saw.
void StateStore::loadWorld() {
    if (disk_.copyInto(world_)) return;
    log_.print("state store: " + file_.filename().string() + " could not be read (" + disk_.lastError() +
               "); the session is kept in memory only");
    disk_.close();
    world_.openInMemory();
}

// Our file carries our schema version and no table but ours; a new file carries nothing yet. The
// seeding stamps the version in the same transaction as the tables, so a world of ours is never
// without it, and a later version can tell this file apart from its own and upgrade it. A file of
// ours from before the stamp (the seven tables, the first-run flag "Yes", version 0) is stamped.
bool StateStore::holdsOurWorld() {
    std::string all = firstValue(disk_, "SELECT count(*) FROM sqlite_master");
    if (all.empty() || all == "0") return true;
    auto others = disk_.run(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
        "AND name NOT IN (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'sqlite_sequence')",
        {kTables[0].name, kTables[1].name, kTables[2].name, kTables[3].name, kTables[4].name, kTables[5].name,
         kTables[6].name});
    if (!others || others->empty() || others->front().front() != "0") return false;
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

bool StateStore::isOurUnstampedWorld() {
    return hasAllTablesIn(disk_) && boxes_.read(kFlagBox, kFlagKey) == "Yes";
}

// Write-ahead logging keeps readers and the writer apart and makes a commit one append. FULL
// synchronisation makes each commit durable before the first-run flag is saved after it, so the
// flag never claims a world that a power cut took back.
void StateStore::chooseJournal() {
    auto mode = disk_.run("PRAGMA journal_mode = WAL");
    if (!mode || mode->empty() || mode->front().front() != "wal")
        log_.print("state store: write-ahead logging is not available; using the default journal");
    disk_.exec("PRAGMA synchronous = FULL");
}

// The file is kept for a look later; the game starts a fresh world beside it.
void StateStore::moveFileAside(const std::string& kind, const std::string& reason) {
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

void StateStore::useDatabase() {
    shallIInsert();
}

// The world is seeded when the flag is not "Yes", and also when the tables are gone whatever the flag
// says. A flag that is missing altogether (its box damaged, or a stop between the commit and the
// flag) while every table is there keeps the saved world: the seeding is one transaction, so the
// tables exist only with all of their rows.
void StateStore::shallIInsert() {
    if (!world_.isOpen()) return;
    auto flag = boxes_.read(kFlagBox, kFlagKey);
    if (hasAllTables()) {
        if (flag == "Yes") return;
        if (!flag) {
            log_.print("state store: the first-run flag was missing; keeping the saved world");
            writeBox(boxes_, kFlagBox, {{kFlagKey, "Yes"}});
            return;
        }
    }
    seedWorld();
}

bool StateStore::hasAllTables() {
    return hasAllTablesIn(world_);
}

// Leftovers of an interrupted run go first, so a second seeding never lands on top of the first.
// The seeding is one step: the flag and the boxes of a fresh world follow once data.db holds it.
bool StateStore::seedWorld() {
    Step seed;
    seed.seeding = true;
    {
        Transaction transaction(world_);
        if (!transaction.began()) {
            log_.print("state store: the world could not be seeded");
            return false;
        }
        bool ok = dropExistingTables(seed) && makeTables(seed) && seedAreas(seed) &&
                  record(seed, kInsertInventory,
                         {"Adventure Diary", "images/objects/book.png", "Nothing", "Nothing"}, true) &&
                  record(seed, kStampVersion, {}) && transaction.commit();
        if (!ok) {
            log_.print("state store: seeding failed; nothing of it was kept");
            return false;
        }
    }
    // Every table is made anew, so nothing kept of the old world matters any more.
    current_ = {};
    kept_.clear();
    kept_.push_back(std::move(seed));
    saveKept();
    return true;
}

bool StateStore::dropExistingTables(Step& step) {
    for (const auto& table : kTables)
        if (!record(step, table.drop, {})) return false;
    return true;
}

void StateStore::createTables() {
    runUnit([this](Step& step) { return makeTables(step); });
}

bool StateStore::makeTables(Step& step) {
    for (const auto& table : kTables)
        if (!record(step, table.create, {})) return false;
    return true;
}

void StateStore::insertRecordForStage() {
    runUnit([this](Step& step) { return seedAreas(step); });
}

bool StateStore::seedAreas(Step& step) {
    for (std::string_view function : seedingOrder()) {
        const SeedArea* area = findSeedArea(function);
        if (!area) return false;
        for (const SeedRow& row : area->rows)
            if (!insertStageRow(step, *area, row)) return false;
    }
    return puzzleDirection(step);
}

bool StateStore::insertStageRow(Step& step, const SeedArea& area, const SeedRow& row) {
    std::string path = std::string(area.folder) + std::string(row.image);
    std::string sound = std::string(kSoundFolder) + std::string(row.sound);
    return record(
        step,
        "INSERT INTO myItemsOnScreen (scene, objectName, objectX, objectY, objectPath, objectClickable, "
        "objectMessage, objectAnimation, objectSound, objectWorkableOn, objectRemovable, objectErrorMessage, "
        "objectSuccessMessage, openScene) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
        "?14)",
        {row.scene, row.objectName, row.x, row.y, path, row.clickable, row.objectMessage, kSeedAnimation,
         sound, row.workableOn, row.removable, kSeedErrorMessage, kSeedSuccessMessage, row.openScene},
        true);
}

bool StateStore::puzzleDirection(Step& step) {
    const PuzzleSeed& puzzle = tilePuzzleSeed();
    const auto& t = puzzle.turns;
    if (!record(step,
                "INSERT INTO puzzles (puzzleName, a, b, c, d, e, f, g, h, i, j, k, l) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
                {puzzle.puzzleName, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11]},
                true))
        return false;
    for (std::string_view round : wordPuzzleRounds())
        if (!record(step, "INSERT INTO oneWord4Images (puzzleName, solved) VALUES (?1, 'False')", {round},
                    true))
            return false;
    return true;
}

void StateStore::dbClose() {
    if (!current_.writes.empty()) kept_.push_back(std::move(current_));
    current_ = {};
    saveKept();
    if (!kept_.empty())
        log_.print("state store: " + std::to_string(kept_.size()) +
                   " steps of this session could not be saved and are lost");
    kept_.clear();
    failing_.reset();
    world_.close();
    disk_.close();
}

void StateStore::endStep() {
    if (stepDepth_ > 0) --stepDepth_;
    if (stepDepth_ == 0) finishStep();
}

// A step that saved something goes to the file now, after the steps still kept from before it.
void StateStore::finishStep() {
    if (current_.writes.empty()) return;
    kept_.push_back(std::move(current_));
    current_ = {};
    boxes_.saveKept();
    saveKept();
}

void StateStore::saveKept() {
    if (kept_.empty() || !disk_.isOpen()) return;
    // A connection SQLite opened for reading only stays so; a new one sees a folder made writable.
    if (disk_.readOnly()) reopenForWriting();
    // While another program keeps the file, a step does not wait the whole timeout again: the player
    // has been told, the step is kept either way, and the next step tries again.
    disk_.setBusyTimeout(failing_ == SaveFault::InUse ? std::min(kBusyRetryMs, busyTimeoutMs_)
                                                      : busyTimeoutMs_);
    while (!kept_.empty()) {
        if (auto failure = writeThrough(kept_.front())) {
            if (kept_.front().seeding) log_.print("state store: seeding failed; nothing of it was kept");
            report(*failure);
            return;
        }
        bool seeding = kept_.front().seeding;
        kept_.pop_front();
        if (seeding) afterSeeding();
    }
    if (failing_) log_.print("state store: the kept steps are saved; data.db holds the whole session again");
    failing_.reset();
}

void StateStore::reopenForWriting() {
    if (disk_.open(file_) == SqliteDb::OpenResult::Opened)
        chooseJournal();
    else
        disk_.open(file_, true);
}

// All of the step or none of it: when the transaction cannot begin, no write of it is tried alone.
std::optional<SaveFailure> StateStore::writeThrough(const Step& step) {
    if (!disk_.isOpen()) return SaveFailure{SaveFault::CannotWrite, "no database is open"};
    if (!disk_.exec("BEGIN IMMEDIATE")) return diskFailure("a step could not begin");
    int rows = 0;
    for (const Write& w : step.writes) {
        if (step.seeding && w.seedRow && failAfterRows_ && rows >= *failAfterRows_) {
            log_.print("state store: seeding stopped by the test hook after " + std::to_string(rows) +
                       " rows");
            disk_.exec("ROLLBACK");
            return SaveFailure{SaveFault::CannotWrite, "stopped by the test hook"};
        }
        rows += w.seedRow;
        if (!disk_.run(w.sql, w.params)) {
            auto failure = diskFailure("a write of a step failed (" + w.sql + ")");
            if (disk_.inTransaction()) disk_.exec("ROLLBACK");
            return failure;
        }
    }
    if (disk_.exec("COMMIT")) return std::nullopt;
    auto failure = diskFailure("a step could not be committed");
    if (disk_.inTransaction()) disk_.exec("ROLLBACK");
    return failure;
}

std::optional<SaveFailure> StateStore::diskFailure(std::string_view during) {
    SaveFault fault = saveFaultOfSqlite(disk_.lastCode(), disk_.lastErrno()).value_or(SaveFault::CannotWrite);
    return SaveFailure{fault, std::string(during) + ": " + disk_.lastError()};
}

void StateStore::afterSeeding() {
    resetFreshWorldBoxes(true);
    writeBox(boxes_, kFlagBox, {{kFlagKey, "Yes"}});
}

// Logged when the cause is new; the listener hears every failure and decides what to tell.
void StateStore::report(const SaveFailure& failure) {
    if (failing_ != failure.fault) {
        std::string kept = kept_.empty() ? std::string()
                                         : "; " + std::to_string(kept_.size()) +
                                               (kept_.size() == 1 ? " step is" : " steps are") +
                                               " kept and written once it can be";
        log_.print("state store: progress cannot be saved: " + std::string(saveFaultWords(failure.fault)) +
                   " (" + failure.detail + ")" + kept);
    }
    failing_ = failure.fault;
    if (listener_) listener_(failure);
}

// Inside a step the writes join it; outside one, each is a step of its own.
bool StateStore::record(Step& step, std::string_view sql, std::initializer_list<std::string_view> params,
                        bool seedRow) {
    if (!world_.exec(sql, params)) return false;
    step.writes.push_back(
        {std::string(sql), std::vector<std::string>(params.begin(), params.end()), seedRow});
    return true;
}

bool StateStore::write(std::string_view sql, std::initializer_list<std::string_view> params) {
    bool ok = record(current_, sql, params);
    if (stepDepth_ == 0) finishStep();
    return ok;
}

// Several writes that stand or fall together, in memory as on the file.
void StateStore::runUnit(const std::function<bool(Step&)>& body) {
    Step unit;
    {
        Transaction transaction(world_);
        if (!transaction.began() || !body(unit) || !transaction.commit()) return;
    }
    for (Write& w : unit.writes) current_.writes.push_back(std::move(w));
    if (stepDepth_ == 0) finishStep();
}

void StateStore::dropTables() {
    runUnit([this](Step& step) { return dropExistingTables(step); });
    dbClose();
}

// The flag goes first: once it says "No", the next start seeds a fresh world and puts every box of
// a fresh world right, so a reset cut short anywhere still ends in a fresh world with fresh boxes.
void StateStore::resetData() {
    writeBox(boxes_, kFlagBox, {{kFlagKey, "No"}});
    resetFreshWorldBoxes(false);
}

// After a seeding, only boxes that hold something else than a fresh world are written: absent ones
// read as fresh already, so a first run and a whole reset write nothing twice.
void StateStore::resetFreshWorldBoxes(bool onlyStale) {
    for (const BoxEntry& box : boxEntries()) {
        if (!box.touchedByReset() || box.name == kFlagBox) continue;
        std::map<std::string, std::string> fresh;
        std::vector<std::pair<std::string_view, std::string>> values;
        for (const BoxKey& key : box.keys) {
            fresh[std::string(key.key)] = std::string(*key.resetValue);
            values.emplace_back(key.key, std::string(*key.resetValue));
        }
        if (onlyStale && !isStale(std::string(box.name), fresh)) continue;
        writeBox(boxes_, box.name, values);
    }
}

bool StateStore::isStale(const std::string& box, const std::map<std::string, std::string>& fresh) const {
    std::error_code ec;
    if (!std::filesystem::exists(boxes_.fileOf(box), ec)) return false;
    auto stored = boxes_.open(box);
    stored.load();
    return stored.values() != fresh;
}

// The old tables are dropped inside the seeding transaction, so a reset cut short leaves the old
// world with the flag "No", and the next start seeds a fresh one.
void StateStore::resetAllProgress() {
    resetData();
    dbClose();
    openDB();
    useDatabase();
}

// ---- stage rows ----

std::vector<StageItem> StateStore::selectStage(std::string_view stageKey) {
    std::vector<StageItem> items;
    for (auto& r : orEmpty(world_.run(kStageColumns, {stageKey})))
        items.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]});
    return items;
}

void StateStore::deleteStageRecord(std::string_view stageKey, std::string_view objectName) {
    write("DELETE FROM myItemsOnScreen WHERE scene = ?1 AND objectName = ?2", {stageKey, objectName});
}

void StateStore::appendLateRows(std::string_view function) {
    const SeedArea* area = findSeedArea(function);
    if (!area) return;
    runUnit([this, area](Step& step) {
        for (const SeedRow& row : area->rows)
            if (!insertStageRow(step, *area, row)) return false;
        return true;
    });
}

void StateStore::dynamicscene1() {
    appendLateRows("dynamicscene1");
}
void StateStore::dynamicfuse() {
    appendLateRows("dynamicfuse");
}
void StateStore::dynamicelectricbox() {
    appendLateRows("dynamicelectricbox");
}
void StateStore::dynamicCave() {
    appendLateRows("dynamicCave");
}
void StateStore::dynamicBoatStart() {
    appendLateRows("dynamicBoatStart");
}

// ---- inventory ----

void StateStore::insertRecord(std::string_view objectName, std::string_view objectPath,
                              std::string_view errorMessage, std::string_view successMessage) {
    insertInventoryRow(objectName, objectPath, errorMessage, successMessage);
}

bool StateStore::insertInventoryRow(std::string_view objectName, std::string_view objectPath,
                                    std::string_view errorMessage, std::string_view successMessage) {
    return write(kInsertInventory, {objectName, objectPath, errorMessage, successMessage});
}

void StateStore::deleteInventoryRecord(std::string_view objectName) {
    write("DELETE FROM myInventorySystem WHERE objectName = ?1", {objectName});
}

std::vector<InventoryItem> StateStore::selectRecord() {
    return toInventory(world_.run(
        "SELECT objectName, objectPath, objectErrorMessage, objectSuccessMessage FROM myInventorySystem "
        "ORDER BY id ASC"));
}

std::vector<InventoryItem> StateStore::selectLastSlot() {
    return toInventory(world_.run(
        "SELECT objectName, objectPath, objectErrorMessage, objectSuccessMessage FROM myInventorySystem "
        "ORDER BY id DESC LIMIT 1 OFFSET 0"));
}

// ---- progress log ----

void StateStore::createStatus(std::string_view statusKey, std::string_view progressWord) {
    write("INSERT INTO checkStatus (scene, status) VALUES (?1, ?2)", {statusKey, progressWord});
}

std::vector<StatusRecord> StateStore::getStatus(std::string_view statusKey) {
    std::vector<StatusRecord> records;
    for (auto& r : orEmpty(world_.run(
             "SELECT scene, status FROM checkStatus WHERE scene = ?1 ORDER BY id DESC LIMIT 1 OFFSET 0",
             {statusKey})))
        records.push_back({r[0], r[1]});
    return records;
}

// ---- diary ----

void StateStore::insertAdventureBook(std::string_view entryName, std::string_view pagePath) {
    write("INSERT INTO adventureBook (objectName, objectPath, objectStatus) VALUES (?1, ?2, '1')",
          {entryName, pagePath});
}

std::vector<DiaryEntry> StateStore::selectBook() {
    return toDiary(world_.run(
        "SELECT objectName, objectPath FROM adventureBook WHERE objectStatus = '1' ORDER BY id ASC"));
}

std::vector<DiaryEntry> StateStore::isBook(std::string_view entryName) {
    return toDiary(
        world_.run("SELECT objectName, objectPath FROM adventureBook WHERE objectName = ?1 ORDER BY id ASC",
                   {entryName}));
}

// ---- memory map ----

void StateStore::insertMemoryMaps(std::string_view sceneName) {
    if (!isOpen() || !selectMemoryMapOnScene(sceneName).empty()) return;
    write("INSERT INTO memoryMap (sceneName) VALUES (?1)", {sceneName});
}

std::vector<PresenceRecord> StateStore::selectMemoryMapOnScene(std::string_view sceneName) {
    std::vector<PresenceRecord> records;
    for (auto& r : orEmpty(world_.run(
             "SELECT 'true' AS isInserted FROM memoryMap WHERE sceneName = ?1 ORDER BY id ASC", {sceneName})))
        records.push_back({r[0]});
    return records;
}

std::vector<MemoryMapRecord> StateStore::selectMemoryMap() {
    std::vector<MemoryMapRecord> records;
    for (auto& r : orEmpty(world_.run("SELECT sceneName FROM memoryMap ORDER BY id ASC")))
        records.push_back({r[0]});
    return records;
}

// ---- puzzles ----

std::vector<PuzzleRecord> StateStore::selectPuzzle(std::string_view puzzleName) {
    std::vector<PuzzleRecord> records;
    for (auto& r :
         orEmpty(world_.run("SELECT puzzleName, a, b, c, d, e, f, g, h, i, j, k, l FROM puzzles WHERE "
                            "puzzleName = ?1 ORDER BY id ASC",
                            {puzzleName})))
        records.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]});
    return records;
}

std::vector<OneWordRecord> StateStore::selectOneWord() {
    std::vector<OneWordRecord> records;
    for (auto& r : orEmpty(world_.run("SELECT puzzleName, solved FROM oneWord4Images WHERE solved = 'False' "
                                      "ORDER BY id ASC LIMIT 1 OFFSET 0")))
        records.push_back({r[0], r[1]});
    return records;
}

void StateStore::updateOneWord4Images(std::string_view roundName, std::string_view solved) {
    write("UPDATE oneWord4Images SET solved = ?2 WHERE puzzleName = ?1", {roundName, solved});
}

}  // namespace game
