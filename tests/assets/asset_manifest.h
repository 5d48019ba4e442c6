#pragma once
#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace asset_tests {

// One row of assets/manifest.tsv: an image or sound file that the game names.
struct ManifestRow {
    std::string path;
    int width = 0;
    int height = 0;
    std::string kind;
    std::string area;
    double seconds = 0;
    std::string description;
    int line = 0;

    bool isSound() const { return path.starts_with("music/"); }
    std::string extension() const { return path.substr(path.rfind('.') + 1); }
};

// Scaled copies of every image: the suffix goes before the extension and each side is the plain
// size times num/den, rounded half up.
struct Variant {
    const char* suffix;
    int num;
    int den;
};
inline constexpr std::array<Variant, 3> kVariants{
    {{"-iphone3", 1, 2}, {"-ipad2", 16, 15}, {"-ipad3", 32, 15}}};

int scaledLength(int length, const Variant& variant);
std::string variantPath(const std::string& path, const Variant& variant);

// Reads the manifest; a malformed row throws std::runtime_error naming its line. Rows come in file
// order, duplicates included, so callers can check for them.
std::vector<ManifestRow> parseManifest(std::istream& in);
std::vector<ManifestRow> loadManifest(const std::filesystem::path& file);

}  // namespace asset_tests
