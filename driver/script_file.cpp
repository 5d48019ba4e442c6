#include "driver/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace driver {
namespace {

const std::string kMegabytes = std::to_string(kMaxScriptBytes >> 20) + " MB";

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file)
        // Non-blocking, so a FIFO does not wait for a writer.
        : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The bytes of a script file, at most `budget` of them; anything but a regular file is refused
// before a byte is read.
std::string readScriptFile(const std::filesystem::path& file, std::uintmax_t budget) {
    auto refuse = [&](const std::string& why) { return ScriptError(0, why, file.string()); };
    OpenFile in(file);
    if (in.fd() < 0) throw refuse(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(in.fd(), &info) != 0) throw refuse(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw refuse("not a regular file");
    auto tooLarge = [&](std::uintmax_t size) {
        return refuse(size > kMaxScriptBytes ? "larger than " + kMegabytes + ", too large for a script"
                                             : "beyond the " + kMegabytes +
                                                   " that a script and the scripts it plays "
                                                   "may hold together");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > budget) throw tooLarge(info.st_size);
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(in.fd(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw refuse(std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) return bytes;
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + static_cast<std::uintmax_t>(n) > budget) throw tooLarge(bytes.size() + n);
        bytes.append(chunk, static_cast<size_t>(n));
    }
}

class ScriptLoader {
public:
    // `name` is how the commands of a played file name it in messages.
    std::vector<Command> load(const std::filesystem::path& file, const std::string& name, int depth) {
        std::string source = readScriptFile(file, kMaxScriptBytes - used_);
        used_ += source.size();
        std::vector<Command> commands;
        try {
            commands = parseScript(source, [&](const std::string& played, int line) {
                return play(file.parent_path() / played,
                            (std::filesystem::path(name).parent_path() / played).lexically_normal().string(),
                            line, depth + 1);
            });
        } catch (const ScriptError& e) {
            if (e.file.empty()) throw ScriptError(e.line, e.what(), file.string());
            throw;
        }
        if (depth > 0)
            for (auto& command : commands)
                if (command.file.empty()) command.file = name;
        return commands;
    }

private:
    // A played file that is no script is the fault of the line that plays it.
    std::vector<Command> play(const std::filesystem::path& file, const std::string& name, int line,
                              int depth) {
        if (depth >= kMaxPlayDepth)
            throw ScriptError(line, "plays scripts more than " + std::to_string(kMaxPlayDepth) +
                                        " deep: does a script play itself?");
        try {
            return load(file, name, depth);
        } catch (const ScriptError& e) {
            if (e.line == 0) throw ScriptError(line, "plays " + e.file + ": " + e.what());
            throw;
        }
    }

    std::uintmax_t used_ = 0;
};

}  // namespace

std::vector<Command> loadScript(const std::filesystem::path& file) {
    return ScriptLoader().load(file, file.filename().string(), 0);
}

}  // namespace driver
