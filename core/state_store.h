#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "core/save_fault.h"
#include "core/sqlite_db.h"
#include "core/step_journal.h"
#include "core/world_file.h"
#include "core/world_queries.h"
#include "core/world_seeding.h"

namespace game {

// The parts of the store, made before the queries that use them.
struct StoreParts {
    StoreParts(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log);

    SqliteDb world;  // the session's world, in memory
    WorldFile file;  // data.db
    StepJournal journal;
    WorldSeeding seeding;
};

// The player's saved progress: the database "data.db" in the documents folder and the first-run flag
// in the box "databaseEntries". The session's world is kept in memory, and every read sees it; each
// step of the game is written through to data.db in one transaction. A step that cannot be written
// is kept, in order, and written before the next step that saves, so the file catches up once the
// cause clears; the listener hears of every failure and its cause. A failing statement logs a line;
// queries then yield an empty list and statements do nothing, and no exception leaves this class.
class StateStore : private StoreParts, public WorldQueries {
public:
    using FailureListener = StepJournal::FailureListener;

    StateStore(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log);
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Connection and life cycle.
    void openDB();
    void useDatabase();
    void shallIInsert();
    void dbClose();
    void resetData();
    // Boxes, tables and rows back to a fresh world. The caller sets its own `gamePlayed` to "no".
    void resetAllProgress();

    // The rows that join the world later.
    void dynamicscene1();
    void dynamicfuse();
    void dynamicelectricbox();
    void dynamicCave();
    void dynamicBoatStart();

    // A step of the game (one callback) begins and ends. The writes of a step reach the file together
    // at its end, so a crash keeps all of a step or none of it; outside a step each write is a step.
    void beginStep() { journal.beginStep(); }
    void endStep() { journal.endStep(); }

    bool isOpen() const { return world.isOpen(); }
    const std::filesystem::path& databaseFile() const { return file.path(); }

    // Told of every step (or start-up probe) that could not be written, with its cause.
    void setFailureListener(FailureListener listener) { journal.setFailureListener(std::move(listener)); }
    // Told when data.db and the boxes hold the whole session again after a failure.
    void setLevelListener(std::function<void()> listener) { journal.setLevelListener(std::move(listener)); }
    // Told, at the open, of each file set aside (a damaged one, or one that is not this game's), by
    // the name it was kept under, before a fresh world starts beside it.
    void setSetAsideListener(std::function<void(const std::string& name)> listener) {
        setAsideListener_ = std::move(listener);
    }
    // How long a write waits for another program that holds data.db.
    void setBusyTimeout(int ms) { journal.setBusyTimeout(ms); }
    // Steps of the session that data.db does not hold yet.
    size_t keptSteps() const { return journal.keptSteps(); }

private:
    std::function<void(const std::string&)> setAsideListener_;
};

}  // namespace game
