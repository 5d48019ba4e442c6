#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/save_fault.h"
#include "core/sqlite_db.h"

namespace eng {
class BoxStore;
class Log;
}  // namespace eng

namespace game {

// The file "data.db" in the documents folder, as the state store finds it at start: a file that is
// not a world of this game is moved aside and a fresh one begins beside it, a world of this game
// from before its version stamp is adopted, and a folder that may be read but not written still
// yields the saved world. A write probe tells what only a write shows.
class WorldFile {
public:
    WorldFile(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log);

    // Makes the folder and opens the file; a failure says why the session stays in memory only.
    std::optional<SaveFailure> open();
    // Copies the saved world into `world`; a file that cannot be read whole is closed.
    bool loadInto(SqliteDb& world);
    // A write that stores nothing new; a failure says why progress cannot be saved.
    std::optional<SaveFailure> probe();
    // A connection SQLite opened for reading only stays so; a new one sees a folder made writable.
    void reopenForWriting();
    void close() { disk_.close(); }

    SqliteDb& db() { return disk_; }
    const std::filesystem::path& path() const { return file_; }
    // The cause of the last failing call on the file, with `during` before SQLite's words.
    SaveFailure failure(std::string_view during) const;

private:
    bool openDisk();
    bool holdsOurWorld();
    bool isOurUnstampedWorld();
    void chooseJournal();
    void moveAside(const std::string& kind, const std::string& reason);

    std::filesystem::path documentsDir_;
    std::filesystem::path file_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
    SqliteDb disk_;
};

}  // namespace game
