#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_fault.h"
#include "core/sqlite_db.h"

namespace eng {
class BoxStore;
class Log;
}  // namespace eng

namespace game {

struct SeedArea;
struct SeedRow;

// The records the queries return. Every field is text, as stored.
struct StageItem {
    std::string objectName;
    std::string objectX;
    std::string objectY;
    std::string objectPath;
    std::string objectClickable;
    std::string objectMessage;
    std::string objectAnimation;
    std::string objectSound;
    std::string objectWorkableOn;
    std::string objectRemovable;
    std::string objectErrorMessage;
    std::string objectSuccessMessage;
    std::string objectScene;  // the row's openScene
};

struct InventoryItem {
    std::string objectName;
    std::string objectPath;
    std::string objectErrorMessage;
    std::string objectSuccessMessage;
};

struct StatusRecord {
    std::string scene;
    std::string status;
};

struct DiaryEntry {
    std::string objectName;
    std::string objectPath;
};

struct PuzzleRecord {
    std::string puzzleName;
    std::string a, b, c, d, e, f, g, h, i, j, k, l;
};

struct OneWordRecord {
    std::string puzzleName;
    std::string solved;
};

struct MemoryMapRecord {
    std::string sceneName;
};

struct PresenceRecord {
    std::string isInserted;
};

// The player's saved progress: the database "data.db" in the documents folder and the first-run flag
// in the box "databaseEntries". The session's world is kept in memory, and every read sees it; each
// step of the game is written through to data.db in one transaction. A step that cannot be written
// is kept, in order, and written before the next step that saves, so the file catches up once the
// cause clears; the listener hears of every failure and its cause. A failing statement logs a line;
// queries then yield an empty list and statements do nothing, and no exception leaves this class.
class StateStore {
public:
    using FailureListener = std::function<void(const SaveFailure&)>;

    StateStore(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log);
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Connection and life cycle.
    void openDB();
    void useDatabase();
    void shallIInsert();
    void createTables();
    void insertRecordForStage();
    void dbClose();
    void dropTables();
    void resetData();
    // Boxes, tables and rows back to a fresh world. The caller sets its own `gamePlayed` to "no".
    void resetAllProgress();

    // Stage rows.
    std::vector<StageItem> selectStage(std::string_view stageKey);
    void deleteStageRecord(std::string_view stageKey, std::string_view objectName);
    void dynamicscene1();
    void dynamicfuse();
    void dynamicelectricbox();
    void dynamicCave();
    void dynamicBoatStart();

    // Inventory.
    void insertRecord(std::string_view objectName, std::string_view objectPath, std::string_view errorMessage,
                      std::string_view successMessage);
    void deleteInventoryRecord(std::string_view objectName);
    std::vector<InventoryItem> selectRecord();
    std::vector<InventoryItem> selectLastSlot();

    // Progress log.
    void createStatus(std::string_view statusKey, std::string_view progressWord);
    std::vector<StatusRecord> getStatus(std::string_view statusKey);

    // Diary.
    void insertAdventureBook(std::string_view entryName, std::string_view pagePath);
    std::vector<DiaryEntry> selectBook();
    std::vector<DiaryEntry> isBook(std::string_view entryName);

    // Memory map.
    void insertMemoryMaps(std::string_view sceneName);
    std::vector<PresenceRecord> selectMemoryMapOnScene(std::string_view sceneName);
    std::vector<MemoryMapRecord> selectMemoryMap();

    // Puzzles.
    std::vector<PuzzleRecord> selectPuzzle(std::string_view puzzleName);
    std::vector<OneWordRecord> selectOneWord();
    void updateOneWord4Images(std::string_view roundName, std::string_view solved);

    // A step of the game (one callback) begins and ends. The writes of a step reach the file together
    // at its end, so a crash keeps all of a step or none of it; outside a step each write is a step.
    void beginStep() { ++stepDepth_; }
    void endStep();

    bool isOpen() const { return world_.isOpen(); }
    const std::filesystem::path& databaseFile() const { return file_; }

    // Told of every step (or start-up probe) that could not be written, with its cause.
    void setFailureListener(FailureListener listener) { listener_ = std::move(listener); }
    // How long a write waits for another program that holds data.db.
    void setBusyTimeout(int ms) {
        busyTimeoutMs_ = ms;
        disk_.setBusyTimeout(ms);
    }
    // Steps of the session that data.db does not hold yet.
    size_t keptSteps() const { return kept_.size(); }

    // Test hook: the seeding fails as a statement would once this many rows have been inserted.
    void failSeedingAfterRowsForTest(std::optional<int> rows) { failAfterRows_ = rows; }

private:
    struct Write {
        std::string sql;
        std::vector<std::string> params;
        bool seedRow = false;
    };
    struct Step {
        std::vector<Write> writes;
        bool seeding = false;  // drops and makes every table: the steps before it no longer matter
    };

    bool openDisk();
    void reopenForWriting();
    void probeDisk();
    void loadWorld();
    bool hasAllTables();
    bool seedWorld();
    bool dropExistingTables(Step& step);
    bool makeTables(Step& step);
    bool seedAreas(Step& step);
    bool insertStageRow(Step& step, const SeedArea& area, const SeedRow& row);
    bool puzzleDirection(Step& step);
    bool insertInventoryRow(std::string_view objectName, std::string_view objectPath,
                            std::string_view errorMessage, std::string_view successMessage);
    void runUnit(const std::function<bool(Step&)>& body);
    bool record(Step& step, std::string_view sql, std::initializer_list<std::string_view> params,
                bool seedRow = false);
    void appendLateRows(std::string_view function);
    bool write(std::string_view sql, std::initializer_list<std::string_view> params);
    void finishStep();
    void saveKept();
    std::optional<SaveFailure> writeThrough(const Step& step);
    std::optional<SaveFailure> diskFailure(std::string_view during);
    void afterSeeding();
    void report(const SaveFailure& failure);
    void resetFreshWorldBoxes(bool onlyStale);
    bool isStale(const std::string& box, const std::map<std::string, std::string>& fresh) const;
    void moveFileAside(const std::string& kind, const std::string& reason);
    bool holdsOurWorld();
    bool isOurUnstampedWorld();
    void chooseJournal();

    std::filesystem::path documentsDir_;
    std::filesystem::path file_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
    SqliteDb world_;  // the session's world, in memory
    SqliteDb disk_;   // data.db
    FailureListener listener_;
    std::optional<int> failAfterRows_;
    int stepDepth_ = 0;
    Step current_;                      // the writes of the step under way
    std::deque<Step> kept_;             // steps data.db does not hold yet, oldest first
    std::optional<SaveFault> failing_;  // the cause of the last write-through, while it fails
    int busyTimeoutMs_ = SqliteDb::kBusyTimeoutMs;
};

}  // namespace game
