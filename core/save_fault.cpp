#include "core/save_fault.h"

#include <sqlite3.h>

#include <cerrno>

namespace game {

namespace {

// Each cause: the key of its sentence in the language packs, and the words of the log.
struct FaultNames {
    std::string_view key;
    std::string_view words;
};

FaultNames namesOf(SaveFault fault) {
    switch (fault) {
        case SaveFault::DiskFull:
            return {"Disk Full", "the disk is full"};
        case SaveFault::InUse:
            return {"In Use", "the database is in use by another program"};
        case SaveFault::Damaged:
            return {"Damaged", "the file is damaged"};
        case SaveFault::CannotWrite:
            break;
    }
    return {"Cannot Write", "the folder or file cannot be written"};
}

}  // namespace

std::string_view saveFaultKey(SaveFault fault) {
    return namesOf(fault).key;
}

std::string_view saveFaultWords(SaveFault fault) {
    return namesOf(fault).words;
}

SaveFault saveFaultOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveFault::DiskFull;
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return SaveFault::InUse;
        default:
            return SaveFault::CannotWrite;
    }
}

std::optional<SaveFault> saveFaultOfSqlite(int code, int systemErrno) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return std::nullopt;
        case SQLITE_FULL:
            return SaveFault::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveFault::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_ERROR:  // a table or column of the world went missing under us
            return SaveFault::Damaged;
        case SQLITE_IOERR:
            // The system's own answer tells a full disk or a quota from a broken medium.
            return systemErrno ? saveFaultOfErrno(systemErrno) : SaveFault::CannotWrite;
        default:  // READONLY, CANTOPEN, PERM, AUTH and the rest: the file cannot be written
            return SaveFault::CannotWrite;
    }
}

}  // namespace game
