/*
 * Keeps small key-value boxes as text files and replaces them whole on each save. A file is a
 * header line, one escaped key, tab and value per line, and a closing "end" line; parse() rejects
 * any departure from that. A box opened through a BoxStore shares the store's state: a save that
 * fails or is held leaves its values in kept_, load() prefers those to the file, and each later
 * save that is not held first tries to write them out. A successful save clears the box's kept,
 * failed and reported marks.
 */
#include "engine/settings_box.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

// parse() compares the whole first line with this, so changing it makes every existing box read as
// damaged.
constexpr const char* kHeader = "wendrel-box 1";

// Tabs and line breaks structure the file, so they may not appear raw in a key or value. The
// backslash is doubled as well; otherwise a text holding a backslash followed by n would come back
// as a line break.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash with nothing after it cannot come from escape(), so the text is refused, as
        // is an unknown letter after a backslash below.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
    auto temp = file;
    // Appends to the whole name, so options.box gives options.box.tmp in the same folder. Staying
    // in one folder keeps the later rename within one file system, where it can replace the box in
    // a single step.
    temp += ".tmp";
    return temp;
}

#if defined(__unix__) || defined(__APPLE__)
// The errno of the first failing call, 0 when the bytes are on the disk.
int writeDurably(const std::filesystem::path& temp, const std::string& bytes) {
    // A pipe or a link left where the temporary file goes is never written through.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return errno;
    // A write may take only part of the bytes: if 60 of 100 go out, the next call starts at offset
    // 60 and asks for 40.
    size_t done = 0;
    int error = 0;
    while (done < bytes.size() && !error) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno. It is turned into EIO, since otherwise the loop
        // would never end.
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            done += static_cast<size_t>(n);
    }
    // The bytes must be on the disk before the caller renames the file, or a crash could leave the
    // new name on incomplete contents.
    if (!error && ::fsync(fd) != 0) error = errno;
    // The file is closed on every path, but an earlier error is the one that is kept.
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// The rename is durable only once the folder that holds the name is.
void syncFolder(const std::filesystem::path& folder) {
    // A box path without a folder part has an empty parent, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#else
int writeDurably(const std::filesystem::path& temp, const std::string& bytes) {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.flush();
    // A stream keeps no errno, so every failure is given as EIO.
    return out ? 0 : EIO;
}

void syncFolder(const std::filesystem::path&) {}
#endif

}  // namespace

std::optional<std::map<std::string, std::string>> SettingsBox::parse(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::map<std::string, std::string> values;
    bool sawEnd = false;
    while (std::getline(in, line)) {
        // Nothing may follow the closing line, not even an empty one.
        if (sawEnd) return std::nullopt;
        if (line == "end") {
            sawEnd = true;
            continue;
        }
        // escape() leaves no raw tab in a key, so the first tab is the separator. A line of
        // "volume", tab, "7" gives the key volume with the value 7.
        auto tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        if (!key || !value) return std::nullopt;
        // If a key occurs twice, the later line wins.
        values[*key] = *value;
    }
    // A box without its closing line was cut short: it is damaged.
    if (!sawEnd) return std::nullopt;
    return values;
}

// The map is sorted by key, so equal values give identical bytes whatever order they were stored
// in.
std::string SettingsBox::serialise(const std::map<std::string, std::string>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) out += escape(key) + "\t" + escape(value) + "\n";
    out += "end\n";
    return out;
}

void SettingsBox::load() {
    // Cleared first, so a box that is absent or damaged ends up empty and does not keep old
    // values.
    values_.clear();
    if (owner_) {
        // Kept values are newer than the file, which a failed or held save never replaced, so they
        // win over it.
        auto kept = owner_->kept_.find(file_);
        if (kept != owner_->kept_.end()) {
            values_ = kept->second;
            return;
        }
    }
    auto bytes = readBytes();
    // readBytes() has already reported anything worth reporting; an absent file passes silently.
    if (!bytes) return;
    auto parsed = parse(*bytes);
    if (!parsed) {
        report("damaged", "settings box " + file_.filename().string() + " is damaged; reading it as empty");
        return;
    }
    values_ = std::move(*parsed);
}

// Nothing for a box that is absent or not a box file at all. A pipe would block the open, and a
// device or a sparse giant would never end, so the open does not wait and the size is checked on
// what was opened before a byte is read.
std::optional<std::string> SettingsBox::readBytes() const {
    const std::string name = "settings box " + file_.filename().string();
#if defined(__unix__) || defined(__APPLE__)
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file or folder is the normal state of a box never saved, so only other errors
        // are logged.
        if (errno != ENOENT && errno != ENOTDIR)
            report("damaged", name + " cannot be read (" + std::strerror(errno) + "); reading it as empty");
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        report("damaged", name + " is damaged (not a regular file); reading it as empty");
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxBytes) {
        report("damaged",
               name + " is damaged (" + std::to_string(info.st_size) + " bytes); reading it as empty");
    } else {
        // One byte more than the file holds: a file that grew while it was read fills it.
        std::string read(static_cast<size_t>(info.st_size) + 1, '\0');
        // For a file of 10 bytes the buffer holds 11. Ending with 10 read means the size still
        // fits; 11 means it grew. A file that shrank just gives fewer bytes, which parse() then
        // judges.
        size_t done = 0;
        int error = 0;
        while (done < read.size()) {
            ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = errno;
            // Zero is the end of the file and leaves error at 0; a negative count has set it just
            // above.
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (error)
            report("damaged", name + " cannot be read (" + std::strerror(error) + "); reading it as empty");
        else if (done == read.size())  // being written by someone else: no box either
            report("damaged", name + " is damaged (it changed while it was read); reading it as empty");
        else
            bytes = read.substr(0, done);
    }
    ::close(fd);
    return bytes;
#else
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return std::nullopt;
    // When file_size fails it returns the largest possible value, so the error also lands in the
    // damaged branch. A box of exactly 65536 bytes is still accepted.
    if (!std::filesystem::is_regular_file(file_, ec) || std::filesystem::file_size(file_, ec) > kMaxBytes) {
        report("damaged", name + " is damaged; reading it as empty");
        return std::nullopt;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
#endif
}

// An absent key gives nothing, which differs from a key stored with an empty value.
std::optional<std::string> SettingsBox::retrieve(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SettingsBox::store(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool SettingsBox::save() const {
    // A held box answers true although nothing reaches the disk. It is not marked as failed, and
    // the listener is not called.
    if (owner_ && owner_->isHeld(file_)) {
        owner_->kept_[file_] = values_;
        return true;
    }
    // Boxes kept from earlier failures go first, so none of them stays behind a later save.
    if (owner_) owner_->saveKept();
    // The result of saveKept() is not looked at: this box gets its own attempt even if an older
    // one failed again.
    return saveNow();
}

// Writes this box alone. saveKept() calls it instead of save(), which would call saveKept() again.
bool SettingsBox::saveNow() const {
    std::error_code ec;
    // An error here is not examined; a folder that is still missing shows up when the temporary
    // file is opened.
    std::filesystem::create_directories(file_.parent_path(), ec);
    auto temp = temporaryOf(file_);
    // The errno set by the test hook takes the place of the write, so the whole failure path runs
    // without touching the old box.
    int error = owner_ && owner_->failSaves_ ? owner_->failSaves_ : writeDurably(temp, serialise(values_));
    std::string problem = "could not be written";
    if (!error) {
        std::filesystem::rename(temp, file_, ec);
        error = ec.value();
        problem = "could not be replaced";
    }
    if (error) {
        // This reuses ec, which is why the rename's code was copied into error first.
        std::filesystem::remove(temp, ec);
        report("unwritable", "settings box " + file_.filename().string() + " " + problem + ": " +
                                 std::generic_category().message(error));
        // Without an owner there is nowhere to keep the values, and the caller learns of the loss
        // only through the result.
        if (owner_) owner_->keep(file_, values_, error);
        return false;
    }
    syncFolder(file_.parent_path());
    if (owner_) {
        owner_->kept_.erase(file_);
        owner_->failed_.erase(file_);
    }
    // Forgetting both marks lets a later problem with the same file be logged again.
    if (reported_) {
        reported_->erase("damaged " + file_.string());
        reported_->erase("unwritable " + file_.string());
    }
    return true;
}

void SettingsBox::report(const std::string& problem, const std::string& line) const {
    if (!log_) return;
    // The set holds the problem and the path together, so a box can be logged once as damaged and
    // once as unwritable. Without a set, every problem is logged.
    if (reported_ && !reported_->insert(problem + " " + file_.string()).second) return;
    log_->print(line);
}

std::filesystem::path BoxStore::fileOf(const std::string& name) const {
    return folder_ / (name + ".box");
}

SettingsBox BoxStore::open(const std::string& name) const {
    if (!catalogue_.count(name)) throw std::invalid_argument("no settings box is named \"" + name + "\"");
    // The box holds pointers to this store and to its log and reported set, so the store must
    // outlive it.
    return SettingsBox(fileOf(name), &log_, &reported_, this);
}

bool BoxStore::saveKept() const {
    // Works on a copy because saveNow() erases from kept_ on success and assigns to it on failure.
    auto kept = kept_;
    for (auto& [file, values] : kept) {
        // Held boxes stay kept and do not turn the result false.
        if (isHeld(file)) continue;
        SettingsBox box(file, &log_, &reported_, this);
        box.values_ = std::move(values);
        // Stops at the first failure; the boxes not yet tried remain in kept_ for the next
        // attempt.
        if (!box.saveNow()) return false;
    }
    return true;
}

void BoxStore::keep(const std::filesystem::path& file, const std::map<std::string, std::string>& values,
                    int error) const {
    // Newer values replace those kept earlier for the same file, so only the latest state is
    // written later.
    kept_[file] = values;
    failed_.insert(file);
    // Called after both records are updated, so the listener already finds the box among the kept
    // and failed ones. The stem turns options.box back into options.
    if (listener_) listener_(file.stem().string(), error);
}

std::vector<std::string> BoxStore::keptBoxes() const {
    std::vector<std::string> names;
    for (const auto& [file, values] : kept_) names.push_back(file.stem().string());
    return names;
}

void BoxStore::removeStaleTemporaries() const {
    std::error_code ec;
    // An error, such as a file that cannot be removed, is ignored and the next name is tried.
    for (const std::string& name : catalogue_) std::filesystem::remove(temporaryOf(fileOf(name)), ec);
}

std::optional<std::string> BoxStore::read(const std::string& box, const std::string& key) const {
    auto b = open(box);
    // Every read loads the box afresh, so it sees the latest file or kept values; nothing is
    // cached between calls.
    b.load();
    return b.retrieve(key);
}

}  // namespace eng
