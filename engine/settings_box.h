#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Log;
class BoxStore;

// A named key-value box kept as a file in the documents folder. A box opens empty: `load` reads
// its file, `save` replaces the file with exactly the keys stored since it was opened. With a
// `reported` set, a damaged or unwritable file is logged once, not at every read or write, until
// the box is saved whole again. Only a regular file of a sane size is read: anything else (a pipe,
// a device, a folder, a huge file) is a damaged box.
class SettingsBox {
public:
    // Far above the largest box the game writes, far below what could hurt to read.
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    SettingsBox(std::filesystem::path file, Log* log, std::set<std::string>* reported = nullptr)
        : file_(std::move(file)), log_(log), reported_(reported) {}

    void load();
    std::optional<std::string> retrieve(const std::string& key) const;
    void store(const std::string& key, const std::string& value);
    // Writes a temporary file, flushes it, renames it over the box and syncs the folder, so a crash
    // leaves the old box or the new one. Returns false (and logs) when it cannot be written; the
    // temporary file of a failed write is removed.
    bool save() const;
    const std::map<std::string, std::string>& values() const { return values_; }

    // The file format, exposed for the fuzz target and tests.
    static std::optional<std::map<std::string, std::string>> parse(const std::string& bytes);
    static std::string serialise(const std::map<std::string, std::string>& values);

private:
    friend class BoxStore;
    SettingsBox(std::filesystem::path file, Log* log, std::set<std::string>* reported, const BoxStore* owner)
        : file_(std::move(file)), log_(log), reported_(reported), owner_(owner) {}

    bool saveNow() const;
    std::optional<std::string> readBytes() const;
    void report(const std::string& problem, const std::string& line) const;

    std::filesystem::path file_;
    Log* log_;
    std::set<std::string>* reported_;
    const BoxStore* owner_ = nullptr;
    std::map<std::string, std::string> values_;
};

// Opens boxes by name; only names of the game's fixed catalogue are accepted, so no box name
// ever becomes a path of someone else's choosing. A box that could not be saved is kept here, read
// as saved, and written again before the next box is, so nothing of it is lost once the folder
// can be written again.
class BoxStore {
public:
    // Told of every box that could not be saved, with the errno of the failing call.
    using FailureListener = std::function<void(const std::string& box, int error)>;

    BoxStore(std::filesystem::path folder, std::set<std::string> catalogue, Log& log)
        : folder_(std::move(folder)), catalogue_(std::move(catalogue)), log_(log) {}

    // Throws std::invalid_argument for a name outside the catalogue.
    SettingsBox open(const std::string& name) const;
    // The common read: open, load, retrieve.
    std::optional<std::string> read(const std::string& box, const std::string& key) const;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(const std::string& name) const;

    // Writes the boxes kept from failed saves and those held back that may go now; true when none
    // of those is left.
    bool saveKept() const;
    bool hasKept() const { return !kept_.empty(); }
    // A box whose last save failed is kept (one held back is kept too, but has not failed).
    bool hasFailed() const { return !failed_.empty(); }
    bool hasHeld() const { return kept_.size() > failed_.size(); }
    // The names of the kept boxes.
    std::vector<std::string> keptBoxes() const;
    // While `hold` says so for a box, its saves are kept rather than written (the box reads as
    // saved): the box describes something that must reach its own file first.
    void setHold(std::function<bool(const std::string& box)> hold) { hold_ = std::move(hold); }
    // The temporary files a stop in the middle of a save left behind.
    void removeStaleTemporaries() const;
    void setFailureListener(FailureListener listener) { listener_ = std::move(listener); }
    // Test hook: every save fails with this errno (0: saves work).
    void failSavesForTest(int error) { failSaves_ = error; }

private:
    friend class SettingsBox;
    void keep(const std::filesystem::path& file, const std::map<std::string, std::string>& values,
              int error) const;
    bool isHeld(const std::filesystem::path& file) const { return hold_ && hold_(file.stem().string()); }

    std::filesystem::path folder_;
    std::set<std::string> catalogue_;
    Log& log_;
    mutable std::set<std::string> reported_;
    mutable std::map<std::filesystem::path, std::map<std::string, std::string>> kept_;
    mutable std::set<std::filesystem::path> failed_;
    FailureListener listener_;
    std::function<bool(const std::string&)> hold_;
    int failSaves_ = 0;
};

}  // namespace eng
