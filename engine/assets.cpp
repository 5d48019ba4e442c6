/*
 * Resolves asset names to files under the root and reads image sizes from file headers, without
 * decoding pixels. imageSize goes through locate, which checks the name before touching the disk,
 * and remembers its answer. Problems are logged, not thrown, and the caller gets the placeholder
 * size.
 */
#include "engine/assets.h"

#include <fstream>
#include <vector>

#include "engine/log.h"

namespace eng {

bool AssetLibrary::safeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    // The bound includes path.size(), so the empty part after a trailing slash is looked at too:
    // img/ is refused, like img//a.png and img/../a.png.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> AssetLibrary::locate(const std::string& path) const {
    if (!safeRelativePath(path)) return std::nullopt;
    auto file = root_ / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

void AssetLibrary::reportMissing(const std::string& path) {
    // insert tells whether the path is new, which keeps the log to one line per path.
    if (!reported_.insert(path).second) return;
    if (!safeRelativePath(path))
        log_.print("refused asset path \"" + path + "\"");
    else
        log_.print("missing asset " + path);
}

Size AssetLibrary::imageSize(const std::string& path) {
    if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    Size size = kPlaceholderSize;
    if (auto file = locate(path)) {
        if (auto read = readImageSize(*file))
            size = *read;
        else
            log_.print("unreadable image " + path);
    } else {
        reportMissing(path);
    }
    // The placeholder is remembered as well, so a file that turns up later keeps the 64 by 64 size
    // in this object.
    sizes_[path] = size;
    return size;
}

namespace {

unsigned be16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}
unsigned be32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

std::optional<Size> jpegSize(std::ifstream& in) {
    in.seekg(2);
    unsigned char marker[4];
    while (in.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xFF) return std::nullopt;
        unsigned type = marker[1];
        unsigned length = be16(marker + 2);
        // Frame headers have types C0 to CF, but C4, C8 and CC in that range are not frames and
        // hold no size.
        bool frame = (type >= 0xC0 && type <= 0xCF) && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (frame) {
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return std::nullopt;
            // After one byte of precision come the height and then the width, hence the swapped
            // offsets.
            return Size{float(be16(sof + 3)), float(be16(sof + 1))};
        }
        // The length counts its own two bytes, already read. A smaller value would make the
        // unsigned subtraction below wrap round.
        if (length < 2) return std::nullopt;
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // 24 bytes reach just past a PNG's width at 16 and height at 20. Shorter files of either
    // format are refused.
    if (!in.read(reinterpret_cast<char*>(head), 24)) return std::nullopt;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::equal(png, png + 8, head)) return Size{float(be32(head + 16)), float(be32(head + 20))};
    if (head[0] == 0xFF && head[1] == 0xD8) return jpegSize(in);
    return std::nullopt;
}

}  // namespace eng
