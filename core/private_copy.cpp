/*
 * Makes a temporary folder at construction, copies single regular files into it on request, and
 * removes it at destruction. Failures are kept as text in error_ instead of being thrown, and
 * without a folder add refuses every file.
 */
#include "core/private_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace game {
namespace {

// A descriptor closed when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads errno, so it must be called before another system call can change it.
std::string failed(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// write may take only part of the bytes: if 40000 of 65536 go out, the loop sends the other 25536.
// An interrupted call is simply repeated.
bool writeAll(int fd, const char* bytes, ssize_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

PrivateCopy::PrivateCopy() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "wendrel-copy-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so on success pattern holds the real folder
    // name.
    if (::mkdtemp(pattern.data()))
        folder_ = pattern;
    else
        error_ = failed("cannot make a folder like", pattern);
}

PrivateCopy::~PrivateCopy() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

bool PrivateCopy::add(const std::filesystem::path& file) {
    if (folder_.empty()) return false;
    // O_NOFOLLOW makes opening a link fail, and O_NONBLOCK keeps a pipe without a writer from
    // stalling the open.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0 && errno == ENOENT) return true;
    struct stat status {};
    if (in.fd < 0 || ::fstat(in.fd, &status) != 0) {
        error_ = failed("cannot read", file);
        return false;
    }
    // The type comes from the open descriptor, not the path, so it describes the very file that is
    // read below.
    if (!S_ISREG(status.st_mode)) {
        error_ = file.string() + " is not a regular file";
        return false;
    }
    auto copy = folder_ / file.filename();
    // O_EXCL makes a second file of the same name fail instead of overwriting the first copy.
    Descriptor out{::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0) {
        error_ = failed("cannot make", copy);
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) return true;
        if (got < 0 || !writeAll(out.fd, buffer, got)) {
            error_ = failed("cannot copy", file);
            return false;
        }
    }
}

}  // namespace game
