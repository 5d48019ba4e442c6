#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace asset_tests {

// What a file's first bytes say it is: "png", "jpg", "wav" or "mp3", with the pixel size of an
// image and the length of a WAV sound (an MP3's length is not read from its header).
struct MediaHeader {
    std::string format;
    int width = 0;
    int height = 0;
    double seconds = 0;
};

std::optional<MediaHeader> readMediaHeader(const std::filesystem::path& file);

}  // namespace asset_tests
