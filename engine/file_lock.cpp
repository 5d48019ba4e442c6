#include "engine/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FileLock::FileLock(const std::filesystem::path& file) {
    // Never through a link, and never waiting on something that is not a file.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // A folder that cannot be written may still hold the file: a read-only one locks the same.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | flags);
    if (fd_ < 0) {
        why_ = file.string() + " cannot be opened: " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    int error = errno;
    if (error == EWOULDBLOCK) {
        state_ = State::Taken;
    } else {
        why_ = file.string() + " cannot be locked: " + std::strerror(error);
    }
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
