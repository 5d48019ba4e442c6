#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace eng {

class Log;

// A named key-value box kept as a file in the documents folder. A box opens empty: `load` reads
// its file, `save` replaces the file with exactly the keys stored since it was opened. With a
// `reported` set, a damaged or unwritable file is logged once, not at every read or write, until
// the box is saved whole again.
class SettingsBox {
public:
    SettingsBox(std::filesystem::path file, Log* log, std::set<std::string>* reported = nullptr)
        : file_(std::move(file)), log_(log), reported_(reported) {}

    void load();
    std::optional<std::string> retrieve(const std::string& key) const;
    void store(const std::string& key, const std::string& value);
    // Writes a temporary file, flushes it and renames it over the box, so a crash leaves the old box
    // or the new one. Returns false (and logs) when the folder cannot be written.
    bool save() const;
    const std::map<std::string, std::string>& values() const { return values_; }

    // The file format, exposed for the fuzz target and tests.
    static std::optional<std::map<std::string, std::string>> parse(const std::string& bytes);
    static std::string serialise(const std::map<std::string, std::string>& values);

private:
    void report(const std::string& problem, const std::string& line) const;

    std::filesystem::path file_;
    Log* log_;
    std::set<std::string>* reported_;
    std::map<std::string, std::string> values_;
};

// Opens boxes by name; only names of the game's fixed catalogue are accepted, so no box name
// ever becomes a path of someone else's choosing.
class BoxStore {
public:
    BoxStore(std::filesystem::path folder, std::set<std::string> catalogue, Log& log)
        : folder_(std::move(folder)), catalogue_(std::move(catalogue)), log_(log) {}

    // Throws std::invalid_argument for a name outside the catalogue.
    SettingsBox open(const std::string& name) const;
    // The common read: open, load, retrieve.
    std::optional<std::string> read(const std::string& box, const std::string& key) const;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::set<std::string> catalogue_;
    Log& log_;
    mutable std::set<std::string> reported_;
};

}  // namespace eng
