/*
 * Registers a forwarding SQLite file layer as the default and injects errors into calls on one
 * folder's database files. SQLite enters through the `shim` table, xOpen marks each file as
 * watched or not and hands it `kMethods`, and those methods either return a fault code or call the
 * system's layer. The switches in `faults` are shared by all open files, so a change takes effect
 * on files that are already open, except for the read-only switch, which mostly acts at open. The
 * layer has to be installed, and the folder set, before the database is opened.
 */
#include "tests/reliability/fault_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>

namespace fault_vfs {
namespace {

// Atomic because the thread that sets a fault need not be the one on which SQLite makes its calls.
// A `writeCode` of SQLITE_OK means that writes pass.
struct Faults {
    std::atomic<int> writeCode{SQLITE_OK};
    std::atomic<int> writesLeft{0};
    std::atomic<bool> busyLocks{false};
    std::atomic<bool> readOnlyOpens{false};
    std::atomic<int> failed{0};
    std::atomic<long long> slept{0};
};

Faults faults;
// Ends in a slash once set; while it is empty no file is watched.
std::string watchedFolder;
sqlite3_vfs* os = nullptr;  // the system's own layer
sqlite3_vfs shim;

// The layer's file: ours first, the system's right behind it.
struct File {
    // Has to stay the first member: SQLite only knows a sqlite3_file pointer, and `of` casts that
    // same address back to File.
    sqlite3_file base;
    bool watched;
    // The system's file lies in the bytes just past this struct, which exist because `install`
    // adds its size to szOsFile.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

int failed(int code) {
    ++faults.failed;
    return code;
}

// The allowance is shared by all watched files. After failWrites(SQLITE_FULL, 2), two writes pass
// and count it down to 0, then the third and later ones fail until `clear`.
bool writeFails(File* f) {
    if (!f->watched || faults.writeCode == SQLITE_OK) return false;
    if (faults.writesLeft > 0) {
        --faults.writesLeft;
        return false;
    }
    return true;
}

int xClose(sqlite3_file* f) {
    return of(f)->real()->pMethods->xClose(of(f)->real());
}
int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return of(f)->real()->pMethods->xRead(of(f)->real(), buffer, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (writeFails(of(f))) return failed(faults.writeCode);
    return of(f)->real()->pMethods->xWrite(of(f)->real(), buffer, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. SQLITE_FULL is 13, so a full disk leaves syncs working. Syncs also
    // pass until the write allowance is used up.
    if (of(f)->watched && (faults.writeCode & 0xff) == SQLITE_IOERR && faults.writesLeft == 0)
        return failed(SQLITE_IOERR_FSYNC);
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int xLock(sqlite3_file* f, int level) {
    // Shared locks stay below RESERVED, so reading still works while writing is refused.
    if (of(f)->watched && faults.busyLocks && level >= SQLITE_LOCK_RESERVED) return failed(SQLITE_BUSY);
    return of(f)->real()->pMethods->xLock(of(f)->real(), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}
// In a folder that cannot be written, the index beside a write-ahead log cannot be made.
bool indexCannotBeMade() {
    std::error_code ec;
    // The error_code overload keeps a filesystem error from being thrown through SQLite's C code.
    // An index that already exists can still be mapped.
    return faults.readOnlyOpens && !std::filesystem::exists(watchedFolder + "data.db-shm", ec);
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (of(f)->watched && indexCannotBeMade()) return failed(SQLITE_CANTOPEN);
    return of(f)->real()->pMethods->xShmMap(of(f)->real(), region, size, extend, out);
}
// Slot 0 of the shared-memory locks is the write lock of a database in write-ahead logging.
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // Releasing a lock carries SQLITE_SHM_UNLOCK instead of SQLITE_SHM_LOCK, so a write lock taken
    // before the fault was set can still be given back.
    bool writeLock = offset == 0 && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE);
    if (of(f)->watched && faults.busyLocks && writeLock) return failed(SQLITE_BUSY);
    return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    of(f)->real()->pMethods->xShmBarrier(of(f)->real());
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return of(f)->real()->pMethods->xFetch(of(f)->real(), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return of(f)->real()->pMethods->xUnfetch(of(f)->real(), offset, page);
}

// Version 3 tells SQLite that both the shared-memory entries, needed for write-ahead logging, and
// the fetch entries are present.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

bool isGameDatabase(const char* name) {
    // SQLite passes a null name for temporary files.
    if (!name || watchedFolder.empty()) return false;
    std::string_view file(name);
    // A prefix match at position 0, so data.db-journal, data.db-wal and data.db itself all count.
    return file.rfind(watchedFolder + "data.db", 0) == 0;
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = of(f);
    // SQLite closes a file after a failed open only if pMethods is set, so an early return must
    // leave it null.
    file->base.pMethods = nullptr;
    file->watched = isGameDatabase(name);
    if (file->watched && faults.readOnlyOpens && (flags & SQLITE_OPEN_READWRITE)) {
        int exists = 0;
        if (os->xAccess(os, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists)
            return failed(SQLITE_CANTOPEN);
        // CREATE has to go along with READWRITE, since SQLite's open flags allow it only together
        // with writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int code = os->xOpen(os, name, file->real(), flags, outFlags);
    // Follows the system's own pMethods and not the result code: if a failed open still set them,
    // SQLite must call xClose so that the system's file is released.
    if (file->real()->pMethods) file->base.pMethods = &kMethods;
    return code;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return os->xDelete(os, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return os->xAccess(os, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return os->xFullPathname(os, name, size, out);
}
int xRandomness(sqlite3_vfs*, int size, char* out) {
    return os->xRandomness(os, size, out);
}
int xSleep(sqlite3_vfs*, int microseconds) {
    faults.slept += microseconds;
    // Reports the full time as slept, so a busy timeout runs through its retries without holding
    // up the test.
    if (faults.busyLocks) return microseconds;
    return os->xSleep(os, microseconds);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return os->xCurrentTime(os, out);
}
int xGetLastError(sqlite3_vfs*, int size, char* out) {
    return os->xGetLastError(os, size, out);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return os->xCurrentTimeInt64(os, out);
}

}  // namespace

void install() {
    if (os) return;
    sqlite3_initialize();
    // Must come after sqlite3_initialize, which registers the system's layer, and before the shim
    // is registered, or the lookup could return the shim and every call would forward to itself. A
    // non-null `os` also makes a second `install` do nothing.
    os = sqlite3_vfs_find(nullptr);
    shim = {};
    shim.iVersion = 2;
    shim.szOsFile = static_cast<int>(sizeof(File)) + os->szOsFile;
    shim.mxPathname = os->mxPathname;
    shim.zName = "wendrel-fault";
    shim.xOpen = xOpen;
    shim.xDelete = xDelete;
    shim.xAccess = xAccess;
    shim.xFullPathname = xFullPathname;
    shim.xRandomness = xRandomness;
    shim.xSleep = xSleep;
    shim.xCurrentTime = xCurrentTime;
    shim.xGetLastError = xGetLastError;
    shim.xCurrentTimeInt64 = xCurrentTimeInt64;
    sqlite3_vfs_register(&shim, 1);
}

void watchFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Brings the folder to the full, link-free form that SQLite's names are expected to have, or
    // the prefix match would miss. The weak variant also accepts a folder that does not exist yet.
    auto full = std::filesystem::weakly_canonical(folder, ec);
    watchedFolder = (ec ? folder : full).string() + "/";
}

void failWrites(int code, int writesLeft) {
    // The allowance is set before the code that arms the fault, so a write on another thread
    // cannot fail early on an old count.
    faults.writesLeft = writesLeft;
    faults.writeCode = code;
}

void failWriteLocks() {
    faults.busyLocks = true;
}

void failOpensForWriting() {
    faults.readOnlyOpens = true;
}

// Keeps the watched folder. A file that was opened read-only under the fault stays read-only until
// it is opened again.
void clear() {
    faults.writeCode = SQLITE_OK;
    faults.writesLeft = 0;
    faults.busyLocks = false;
    faults.readOnlyOpens = false;
    faults.failed = 0;
    faults.slept = 0;
}

int failedCalls() {
    return faults.failed;
}

long long sleptMicroseconds() {
    return faults.slept;
}

}  // namespace fault_vfs
