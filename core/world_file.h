#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/save_fault.h"
#include "core/sqlite_db.h"

namespace eng {
class BoxStore;
class Log;
}  // namespace eng

namespace game {

// The cause of the last failing call on `db`, with `during` before SQLite's words.
SaveFailure failureOf(const SqliteDb& db, std::string_view during);

// The file "data.db" in the documents folder, as the state store finds it at start: a file that is
// not a world of this game (or is no file at all: a link, a pipe, a device, a folder) is moved
// aside and a fresh one begins beside it, a world of this game from before its version stamp is
// adopted, and a folder that may be read but not written still yields the saved world, with every
// step its logs hold, and is written once it can be. A write
// probe tells what only a write shows. While the game runs, the file is checked to be the one at
// the path; one removed or replaced is written anew from the world in memory.
class WorldFile {
public:
    WorldFile(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log);

    // Makes the folder and opens the file; a failure says why the session stays in memory only.
    std::optional<SaveFailure> open();
    // Copies the saved world into `world`; a file that cannot be read whole is closed.
    bool loadInto(SqliteDb& world);
    // A write that stores nothing new; a failure says why progress cannot be saved.
    std::optional<SaveFailure> probe();
    // The saved world was read, but data.db is not open for writing yet (opened for reading only,
    // or not opened at all, when the world was read from a copy).
    bool waitsForWriting() const { return awaitingWrite_ || disk_.readOnly(); }
    // A connection SQLite opened for reading only stays so; a new one sees a folder made writable.
    void reopenForWriting();
    void close() { disk_.close(); }

    // The open file is no longer the file at the path (removed, renamed, or another put there), or
    // an earlier writing anew did not finish.
    bool isLost();
    // Writes the whole of `world` into a new data.db at the path, keeping aside what stands there.
    std::optional<SaveFailure> rewriteFrom(SqliteDb& world);

    // The names the files set aside at the last open were given, for the player to be told.
    std::vector<std::string> takeSetAside() { return std::move(setAside_); }

    SqliteDb& db() { return disk_; }
    const std::filesystem::path& path() const { return file_; }
    // The cause of the last failing call on the file, with `during` before SQLite's words.
    SaveFailure failure(std::string_view during) const;

private:
    bool openDisk();
    bool openSavedReadOnly();
    bool readFromCopy();
    void setAsideOddFiles();
    bool holdsOurWorld();
    bool isOurUnstampedWorld();
    bool flagTellsOfTheWorld();
    void chooseJournal();
    void rememberIdentity();
    std::optional<std::filesystem::path> moveAside(const std::string& kind, std::error_code& ec);
    void moveAsideSaying(const std::string& kind, const std::string& reason);

    std::filesystem::path documentsDir_;
    std::filesystem::path file_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
    SqliteDb disk_;
    SqliteDb replayed_;  // the saved world read from a copy, until the session takes it
    std::optional<std::pair<dev_t, ino_t>> identity_;  // of the file the connection has open
    std::string readAs_;                               // data.db and its logs, as the world was read
    bool awaitingWrite_ = false;                       // data.db is opened again at each step
    bool rewriting_ = false;                           // a writing anew is due
    std::vector<std::string> setAside_;
};

}  // namespace game
