#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace game {

// Copies of a few files in a new folder of their own under the system's temporary folder, which
// only this user may enter; the folder goes, with everything in it, when the copy goes.
class PrivateCopy {
public:
    PrivateCopy();
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    // Why the folder could not be made, or "" when it was.
    const std::string& error() const { return error_; }
    // Copies `file` into the folder under its own name. A file that is not there is left out; a
    // link, a pipe, a device or a folder is not copied (and never waited on), nor is one that
    // cannot be read whole; `error` then says why.
    bool add(const std::filesystem::path& file);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string error_;
};

}  // namespace game
