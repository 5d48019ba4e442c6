#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/geometry.h"

namespace eng {

class Log;

// Finds the game's image and sound files under one asset root and knows their sizes. Only plain
// relative paths under the root are accepted; anything else is refused and logged once.
class AssetLibrary {
public:
    AssetLibrary(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

    static bool safeRelativePath(const std::string& path);
    // The file for a path, if it is safe and exists.
    std::optional<std::filesystem::path> locate(const std::string& path) const;
    // The content size of an image: the plain-named file's pixel size. A missing or unreadable
    // image is logged once and takes the placeholder size.
    Size imageSize(const std::string& path);
    bool exists(const std::string& path) const { return locate(path).has_value(); }
    const std::filesystem::path& root() const { return root_; }
    // Logs a missing file the first time it is asked for.
    void reportMissing(const std::string& path);

    static constexpr Size kPlaceholderSize{64, 64};

private:
    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, Size> sizes_;
    std::set<std::string> reported_;
};

// Reads the pixel size of a PNG or JPEG file from its header.
std::optional<Size> readImageSize(const std::filesystem::path& file);

}  // namespace eng
