#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SqliteDb;
class StepJournal;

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

// What the scenes ask of the world and what they change in it. Reads see the session's world in
// memory; every change is a write of the step under way. A failing query yields an empty list.
class WorldQueries {
public:
    WorldQueries(SqliteDb& world, StepJournal& journal) : world_(world), journal_(journal) {}

    std::vector<StageItem> selectStage(std::string_view stageKey);
    void deleteStageRecord(std::string_view stageKey, std::string_view objectName);

    void insertRecord(std::string_view objectName, std::string_view objectPath, std::string_view errorMessage,
                      std::string_view successMessage);
    void deleteInventoryRecord(std::string_view objectName);
    std::vector<InventoryItem> selectRecord();
    std::vector<InventoryItem> selectLastSlot();

    void createStatus(std::string_view statusKey, std::string_view progressWord);
    std::vector<StatusRecord> getStatus(std::string_view statusKey);

    void insertAdventureBook(std::string_view entryName, std::string_view pagePath);
    std::vector<DiaryEntry> selectBook();
    std::vector<DiaryEntry> isBook(std::string_view entryName);

    void insertMemoryMaps(std::string_view sceneName);
    std::vector<PresenceRecord> selectMemoryMapOnScene(std::string_view sceneName);
    std::vector<MemoryMapRecord> selectMemoryMap();

    std::vector<PuzzleRecord> selectPuzzle(std::string_view puzzleName);
    std::vector<OneWordRecord> selectOneWord();
    void updateOneWord4Images(std::string_view roundName, std::string_view solved);

private:
    SqliteDb& world_;
    StepJournal& journal_;
};

}  // namespace game
