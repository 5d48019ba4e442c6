#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/seed_rows.h"
#include "tests/assets/asset_manifest.h"

using namespace asset_tests;
namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = WENDREL_SOURCE_DIR;

const std::map<std::string, ManifestRow>& manifestByPath() {
    static const auto index = [] {
        std::map<std::string, ManifestRow> map;
        for (auto& row : loadManifest(kSourceDir / "assets/manifest.tsv")) map.emplace(row.path, row);
        return map;
    }();
    return index;
}

const ManifestRow* find(const std::string& path) {
    auto it = manifestByPath().find(path);
    return it == manifestByPath().end() ? nullptr : &it->second;
}

std::string slotPathOf(const std::string& path) {
    return path.substr(0, path.size() - 4) + "slot.png";
}

std::vector<const game::SeedArea*> allSeedAreas() {
    std::vector<const game::SeedArea*> areas;
    for (const auto& area : game::houseAreas()) areas.push_back(&area);
    for (const auto& area : game::islandAreas()) areas.push_back(&area);
    return areas;
}

}  // namespace

// The manifest is what the build draws; a seeded object whose picture it lacks would be drawn as
// nothing, and a takeable one without its slot picture would leave an empty slot in the bar.
TEST(NamedImages, EverySeededObjectHasItsPictureAndEveryTakeableOneItsSlot) {
    // The map is tapped into the diary, never into the bar, so it has no slot picture.
    const std::set<std::string> intoTheDiary{"Map"};
    std::vector<std::string> problems;
    int rows = 0;
    for (const auto* area : allSeedAreas()) {
        for (const auto& row : area->rows) {
            ++rows;
            std::string path = std::string(area->folder) + std::string(row.image);
            std::string where = std::string(area->function) + " " + std::string(row.objectName) + ": ";
            const ManifestRow* picture = find(path);
            if (!picture) {
                problems.push_back(where + path + " is not in the manifest");
                continue;
            }
            if (picture->isSound()) problems.push_back(where + path + " is listed as a sound");
            bool takeable = row.clickable == "Yes" && !intoTheDiary.count(std::string(row.objectName));
            if (!takeable) continue;
            const ManifestRow* slot = find(slotPathOf(path));
            if (!slot || slot->kind != "slot")
                problems.push_back(where + "no slot picture " + slotPathOf(path));
        }
    }
    EXPECT_GT(rows, 140);
    for (const auto& problem : problems) ADD_FAILURE() << problem;
}

// Every picture the game's code names in full must be one the build makes. Names the code puts
// together from parts (numbered keys, tiles, pages) are checked against the manifest's own rules.
TEST(NamedImages, EveryPictureTheCodeNamesInFullIsInTheManifest) {
    static const std::regex literal(R"re("(images/[a-z0-9_/-]+\.(png|jpg))")re");
    static const std::regex commentLine(R"(^\s*//)");
    std::vector<std::string> problems;
    std::set<std::string> named;
    for (const char* folder : {"app", "core", "engine", "scenes", "screens", "languages", "driver"}) {
        if (!fs::exists(kSourceDir / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (std::regex_search(line, commentLine)) continue;
                for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                    std::string path = (*it)[1];
                    named.insert(path);
                    if (!find(path))
                        problems.push_back(fs::relative(entry.path(), kSourceDir).string() + ":" +
                                           std::to_string(number) + " names " + path);
                }
            }
        }
    }
    EXPECT_GT(named.size(), 150u);
    for (const auto& problem : problems) ADD_FAILURE() << problem << ", which is not in the manifest";
}
