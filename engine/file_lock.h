#pragma once
#include <filesystem>
#include <string>

namespace eng {

// An advisory lock on one file, taken when this is made and held for as long as it lives; the
// system lets it go however the program ends. Anyone else asking for the same file, in another
// program or through another FileLock in this one, is refused while it is held.
class FileLock {
public:
    enum class State {
        Held,      // this holds the lock
        Taken,     // someone else holds it
        Unlocked,  // the file can be neither made nor opened (`why` says why): nobody can hold it
    };

    // The file is made if it is missing; an existing one is opened as it is, even read-only.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
    std::string why_;
};

}  // namespace eng
