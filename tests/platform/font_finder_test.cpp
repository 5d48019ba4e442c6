#include "engine/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using eng::sdl::FaceFinder;
using eng::sdl::FaceName;

// A face is found by its own family and style, never by a relative that also lists them nor by a
// substitute for a family or style that is not installed.
TEST(FaceFinder, FindsTheFaceOfAFamilyAndStyleAndNoStandIn) {
    FaceFinder finder;
    const std::vector<std::pair<FaceName, const char*>> found = {
        {{"DejaVu Sans", "Book"}, "DejaVuSans.ttf"},
        {{"DejaVu Sans", "Bold"}, "DejaVuSans-Bold.ttf"},
        {{"DejaVu Serif", "Italic"}, "DejaVuSerif-Italic.ttf"},
        {{"DejaVu Serif Condensed", "Condensed Italic"}, "DejaVuSerifCondensed-Italic.ttf"},
    };
    for (const auto& [face, file] : found) {
        auto path = finder.find(face);
        ASSERT_TRUE(path) << face.family << " " << face.style;
        EXPECT_EQ(std::filesystem::path(path->path).filename(), file) << face.family << " " << face.style;
        EXPECT_TRUE(std::filesystem::exists(path->path));
    }
    for (const FaceName& missing :
         std::vector<FaceName>{{"No Such Family", "Regular"}, {"DejaVu Sans", "Wavy"}})
        EXPECT_FALSE(finder.find(missing)) << missing.family << " " << missing.style;
}

// With no fonts installed at all, the table of the game's fonts cannot be made, and what stops the
// game is one line that names the first face it lacks.
TEST(FaceFinder, AMissingFaceStopsTheStandardTableWithOneLineNamingIt) {
    const auto empty = std::filesystem::temp_directory_path() / "wendrel-no-fonts.conf";
    std::ofstream(empty) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* before = std::getenv("FONTCONFIG_FILE");
    const std::string kept = before ? before : "";
    setenv("FONTCONFIG_FILE", empty.c_str(), 1);
    try {
        eng::sdl::FontTable::standard();
        ADD_FAILURE() << "the table was made without fonts";
    } catch (const eng::sdl::MissingFontFace& missing) {
        const std::string line = missing.what();
        EXPECT_NE(line.find("DejaVu Sans Book"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    before ? setenv("FONTCONFIG_FILE", kept.c_str(), 1) : unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(empty);
    EXPECT_NO_THROW(eng::sdl::FontTable::standard());
}

}  // namespace
