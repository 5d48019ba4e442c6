#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// in the box "databaseEntries". A failing statement logs a line; queries then yield an empty list and
// statements do nothing, and no exception leaves this class.
class StateStore {
public:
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

    // A step of the game (one callback) begins and ends. The writes of a step are committed together
    // at its end, so a crash keeps all of a step or none of it; outside a step each write commits
    // at once.
    void beginStep() { stepping_ = true; }
    void endStep();

    bool isOpen() const { return db_.isOpen(); }
    const std::filesystem::path& databaseFile() const { return file_; }

    // Test hook: the seeding fails as a statement would once this many rows have been inserted.
    void failSeedingAfterRowsForTest(std::optional<int> rows) { failAfterRows_ = rows; }

private:
    bool hasAllTables();
    bool seedWorld();
    bool dropExistingTables();
    bool makeTables();
    bool seedAreas();
    bool insertSeedRows(const SeedArea& area);
    bool insertStageRow(const SeedArea& area, const SeedRow& row);
    bool puzzleDirection();
    bool insertDiaryRow();
    bool insertInventoryRow(std::string_view objectName, std::string_view objectPath,
                            std::string_view errorMessage, std::string_view successMessage);
    bool seedRowAllowed();
    void appendLateRows(std::string_view function);
    bool write(std::string_view sql, std::initializer_list<std::string_view> params);
    void joinStep();
    void commitStep();
    void resetFreshWorldBoxes(bool onlyStale);
    bool isStale(const std::string& box, const std::map<std::string, std::string>& fresh) const;
    void moveFileAside(const std::string& kind, const std::string& reason);
    bool holdsOurWorld();
    void chooseJournal();

    std::filesystem::path documentsDir_;
    std::filesystem::path file_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
    SqliteDb db_;
    std::optional<int> failAfterRows_;
    int seededRows_ = 0;
    bool stepping_ = false;
    bool stepOpen_ = false;  // the step's transaction has begun
};

}  // namespace game
