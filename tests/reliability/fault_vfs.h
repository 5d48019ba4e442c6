#pragma once
#include <filesystem>

// A file layer under SQLite for tests: it passes every call through to the system's own layer, and
// fails chosen ones on the game's database files (data.db and its journal and log) as a full disk,
// a broken medium or another program holding the file would. Installed as the default, so the game
// opens its database through it unchanged.
namespace fault_vfs {

void install();
// Only the database files in this folder are failed (a test's own copies elsewhere read freely).
void watchFolder(const std::filesystem::path& folder);

// From now on, after `writesLeft` more writes pass, every write fails with `code` (SQLITE_FULL,
// SQLITE_IOERR_WRITE, ...); with an I/O error the syncs fail too.
void failWrites(int code, int writesLeft = 0);
// From now on, taking the lock for writing fails with SQLITE_BUSY.
void failWriteLocks();
// From now on, the database files open as a read-only folder and read-only files allow: an
// existing file opens for reading only, and a missing one (the index beside a write-ahead log
// too) cannot be made.
void failOpensForWriting();
// Every call passes again.
void clear();
// How many calls were failed since the last `clear`.
int failedCalls();
// How long SQLite asked to sleep, waiting for a lock, since the last `clear`. While write locks are
// failed no wait can end it, so the sleep is only counted.
long long sleptMicroseconds();

}  // namespace fault_vfs
