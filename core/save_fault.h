#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Why progress could not be saved, in the words a player can act on. Each cause has its own
// sentence in the language packs, under the key `saveFaultKey` gives.
enum class SaveFault { DiskFull, CannotWrite, InUse, Damaged };

// The pack key of the cause's sentence ("Disk Full", "Cannot Write", "In Use", "Damaged").
std::string_view saveFaultKey(SaveFault fault);
// The cause as the log says it.
std::string_view saveFaultWords(SaveFault fault);

// The cause behind a failing SQLite call, from its (extended) result code and the errno of the
// last system call it made; nothing for a code that is no failure.
std::optional<SaveFault> saveFaultOfSqlite(int code, int systemErrno);
// The cause behind a failing file call.
SaveFault saveFaultOfErrno(int error);

// One failure as the log line names it: the cause, then what the system said.
struct SaveFailure {
    SaveFault fault;
    std::string detail;
};

}  // namespace game
