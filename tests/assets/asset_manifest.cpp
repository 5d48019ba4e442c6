/*
 * Reads the tab-separated manifest into rows and works out the names and sizes of scaled image
 * copies. Parsing is strict: the header must match exactly and the first bad field ends the whole
 * read with an exception that names its line. Whether the rows make sense together is left to the
 * callers.
 */
#include "tests/assets/asset_manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace asset_tests {

namespace {

const char* const kHeader = "path\twidth\theight\tkind\tarea\tseconds\tdescription";

// Keeps empty fields, so "a\t\tb" gives three and a trailing tab adds an empty last one; the
// column count depends on this.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        auto tab = line.find('\t', start);
        // For the last field tab is npos, and substr cuts the overlong count at the end of the
        // line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

[[noreturn]] void fail(int line, const std::string& why) {
    throw std::runtime_error("manifest line " + std::to_string(line) + ": " + why);
}

int parseInt(const std::string& text, int line) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up, so "12px", " 12" and an empty field fail, as does a number
    // too large for int. A minus sign passes.
    if (error != std::errc{} || end != text.data() + text.size()) fail(line, "not a whole number: " + text);
    return value;
}

double parseSeconds(const std::string& text, int line) {
    std::istringstream in(text);
    double value = 0;
    // The eof check rejects anything after the number, even a space: "0.5" passes, "0.5s" does
    // not.
    if (!(in >> value) || !in.eof()) fail(line, "not a number of seconds: " + text);
    return value;
}

}  // namespace

int scaledLength(int length, const Variant& variant) {
    // Rounds in whole numbers by adding half the divisor first: 35 at 16/15 gives (1120 + 15) / 30
    // = 37. The next line keeps tiny images at least 1 wide.
    int scaled = (2 * length * variant.num + variant.den) / (2 * variant.den);
    return scaled < 1 ? 1 : scaled;
}

std::string variantPath(const std::string& path, const Variant& variant) {
    // "images/a.png" becomes "images/a-iphone3.png". The path must contain a dot, or the second
    // substr throws.
    auto dot = path.rfind('.');
    return path.substr(0, dot) + variant.suffix + path.substr(dot);
}

std::vector<ManifestRow> parseManifest(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) || line != kHeader) fail(1, "the header must be: " + std::string(kHeader));
    std::vector<ManifestRow> rows;
    for (int number = 2; std::getline(in, line); ++number) {
        // Blank lines are skipped but still counted, so reported numbers match the file.
        if (line.empty()) continue;
        auto fields = splitTabs(line);
        if (fields.size() != 7)
            fail(number, "expected 7 tab-separated columns, found " + std::to_string(fields.size()));
        // Braces evaluate left to right, so the leftmost bad number is the one reported.
        ManifestRow row{fields[0],
                        parseInt(fields[1], number),
                        parseInt(fields[2], number),
                        fields[3],
                        fields[4],
                        parseSeconds(fields[5], number),
                        fields[6],
                        number};
        if (row.path.empty() || row.kind.empty()) fail(number, "empty path or kind");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ManifestRow> loadManifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return parseManifest(in);
}

}  // namespace asset_tests
