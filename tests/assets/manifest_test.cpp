/*
 * Checks the asset manifest against the generated files, against itself and against the layout
 * numbers of the game's screens. The rows are loaded once and shared by the tests, which look up
 * single paths through an index built from them. File tests read the headers or bytes of what the
 * build directory holds, while layout tests use just the sizes written in the manifest. Tests that
 * walk many rows collect their complaints and assert once at the end. The parser itself is tested
 * last, on short texts held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/asset_manifest.h"
#include "tests/assets/media_header.h"

using namespace asset_tests;
namespace fs = std::filesystem;

namespace {

// The manifest is read from the source tree, the images and sounds from the build tree, so the
// file tests need the assets to be generated first.
const fs::path kSourceDir = WENDREL_SOURCE_DIR;
const fs::path kBuildDir = WENDREL_BINARY_DIR;

const std::vector<ManifestRow>& manifest() {
    // Loaded on first use. If loading throws, the static stays unset and the next test that asks
    // tries again.
    static const auto rows = loadManifest(kSourceDir / "assets/manifest.tsv");
    return rows;
}

const ManifestRow* find(const std::string& path) {
    static const auto index = [] {
        std::map<std::string, const ManifestRow*> map;
        // The index points into the static vector, which does not change after loading, so the
        // pointers stay valid. For a path listed twice emplace keeps the first row.
        for (const auto& row : manifest()) map.emplace(row.path, &row);
        return map;
    }();
    auto it = index.find(path);
    return it == index.end() ? nullptr : it->second;
}

// A path without the ending comes back unchanged. Callers then look up the original row and notice
// that its kind is wrong.
std::string replaceSuffix(const std::string& path, const std::string& from, const std::string& to) {
    if (!path.ends_with(from)) return path;
    return path.substr(0, path.size() - from.size()) + to;
}

// Gathers every offending file, so one failure lists them all rather than the first.
class Problems {
public:
    void add(const std::string& problem) { list_.push_back(problem); }
    bool empty() const { return list_.empty(); }
    friend std::ostream& operator<<(std::ostream& out, const Problems& p) {
        out << p.list_.size() << " problem(s):";
        // Prints at most 30 entries; the count in front still gives the full number.
        for (std::size_t i = 0; i < p.list_.size() && i < 30; ++i) out << "\n  " << p.list_[i];
        return out;
    }

private:
    std::vector<std::string> list_;
};

std::string sizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Reports at most one problem per file, in the order missing, wrong format, wrong size, since a
// later check means little once an earlier one has failed.
void checkImageFile(const std::string& path, int width, int height, const std::string& format,
                    Problems& problems) {
    auto header = readMediaHeader(kBuildDir / path);
    if (!header)
        problems.add(path + ": missing or not an image");
    else if (header->format != format)
        problems.add(path + ": is " + header->format + ", its name says " + format);
    else if (header->width != width || header->height != height)
        problems.add(path + ": is " + sizeText(header->width, header->height) + ", expected " +
                     sizeText(width, height));
}

}  // namespace

TEST(ManifestFiles, EveryImageIsGeneratedWithItsSizeInEveryVariant) {
    Problems problems;
    int images = 0;
    for (const auto& row : manifest()) {
        if (row.isSound()) continue;
        ++images;
        checkImageFile(row.path, row.width, row.height, row.extension(), problems);
        // A 10x20 image must also exist as 5x10, 11x21 and 21x43, each side rounded by itself.
        for (const auto& variant : kVariants)
            checkImageFile(variantPath(row.path, variant), scaledLength(row.width, variant),
                           scaledLength(row.height, variant), row.extension(), problems);
    }
    // Keeps the test from passing on a manifest that has lost most of its rows, where there would
    // be little to complain about.
    EXPECT_GT(images, 400);
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST(ManifestFiles, EverySoundIsGeneratedInTheFormatItsExtensionNames) {
    Problems problems;
    for (const auto& row : manifest()) {
        if (!row.isSound()) continue;
        auto header = readMediaHeader(kBuildDir / row.path);
        if (!header) {
            problems.add(row.path + ": missing or not a sound");
        } else if (header->format != row.extension()) {
            // Length is compared for wav files alone and may be off by a tenth: a sound listed at
            // 0.5 s may last from 0.45 to 0.55 s. Sounds that pass this step, mp3 files included,
            // still go on to the size check.
            problems.add(row.path + ": is " + header->format);
        } else if (header->format == "wav" && std::abs(header->seconds - row.seconds) > 0.1 * row.seconds) {
            problems.add(row.path + ": lasts " + std::to_string(header->seconds) + " s, manifest says " +
                         std::to_string(row.seconds));
        } else if (fs::file_size(kBuildDir / row.path) < 1000) {
            problems.add(row.path + ": too small to hold a sound");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

// Pictures the game means to look alike: the symbol door's three pairs.
const std::set<std::pair<std::string, std::string>> kMeantAlike = {
    {"images/objects/stonecave/ancient/piece1.png", "images/objects/stonecave/ancient/piece11.png"},
    {"images/objects/stonecave/ancient/piece4.png", "images/objects/stonecave/ancient/piece6.png"},
    {"images/objects/stonecave/ancient/piece5.png", "images/objects/stonecave/ancient/piece12.png"},
};

// Tries both orders, because which file of a pair comes first depends on the order of the
// manifest.
bool meantAlike(const std::string& a, const std::string& b) {
    return kMeantAlike.count({a, b}) || kMeantAlike.count({b, a});
}

// Two different files with the same bytes would mean two things look or sound the same.
TEST(ManifestFiles, NoTwoGeneratedFilesAreAlike) {
    // Keyed by the full contents, so a match means equal bytes and not just an equal hash. The
    // price is that each distinct file stays in memory until the test ends.
    std::map<std::string, std::string> firstWithContent;
    Problems problems;
    for (const auto& row : manifest()) {
        // With an error code file_size does not throw, so a missing file is skipped here rather
        // than ending the test.
        std::error_code error;
        auto size = fs::file_size(kBuildDir / row.path, error);
        if (error || size == 0) continue;  // reported by the tests above
        std::string bytes(size, '\0');
        std::ifstream(kBuildDir / row.path, std::ios::binary).read(bytes.data(), std::streamsize(size));
        // On a repeat emplace leaves the first path in place, so each later copy is compared with
        // and reported against the first file that had those bytes.
        auto [it, fresh] = firstWithContent.emplace(std::move(bytes), row.path);
        if (!fresh && !meantAlike(row.path, it->second))
            problems.add(row.path + " is the same file as " + it->second);
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST(Manifest, PathsAreUniqueSafeAndOfAKnownKind) {
    // The name part allows no dot, so "../" cannot match, and neither can capitals or spaces.
    // Slashes are allowed among the image characters, which is why a doubled slash needs its own
    // check below.
    static const std::regex safePath(R"(^(images/[a-z0-9_/-]+\.(png|jpg)|music/[a-z0-9_-]+\.(mp3|wav))$)");
    static const std::set<std::string> imageKinds{
        "background",     "object", "item",         "slot",  "hotspot", "overlay", "button",
        "button-pressed", "icon",   "sprite-sheet", "panel", "picture", "tile",    "thumbnail"};
    static const std::set<std::string> soundKinds{"sound", "sound-loop", "music"};
    std::set<std::string> seen;
    Problems problems;
    for (const auto& row : manifest()) {
        std::string where = "line " + std::to_string(row.line) + " " + row.path;
        // The second and later rows of a path are reported, each with its own line number.
        if (!seen.insert(row.path).second) problems.add(where + ": listed twice");
        if (!std::regex_match(row.path, safePath) || row.path.find("//") != std::string::npos)
            problems.add(where + ": not a plain relative path");
        const auto& kinds = row.isSound() ? soundKinds : imageKinds;
        if (!kinds.count(row.kind)) problems.add(where + ": kind " + row.kind + " does not fit the file");
        // An image needs both sides above zero and a length of exactly 0; a sound needs a size of
        // 0x0 and a length above zero.
        bool sized = row.isSound() ? (row.width == 0 && row.height == 0 && row.seconds > 0)
                                   : (row.width > 0 && row.height > 0 && row.seconds == 0);
        if (!sized) problems.add(where + ": size or length does not fit the file");
        if (row.area.empty() || row.description.empty()) problems.add(where + ": no area or description");
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

// Walks the pairing from both ends: an item "book.png" needs "bookslot.png" of kind slot, and that
// slot needs the item back. One direction alone would miss a slot left over after its item was
// renamed.
TEST(Manifest, EveryInventoryItemHasItsSlotImageAndEverySlotItsItem) {
    Problems problems;
    for (const auto& row : manifest()) {
        if (row.kind == "item") {
            // An item that is not a png keeps its path here, finds itself with kind "item" and is
            // reported.
            auto slot = find(replaceSuffix(row.path, ".png", "slot.png"));
            if (!slot || slot->kind != "slot") problems.add(row.path + ": no slot image");
        }
        if (row.kind == "slot") {
            auto item = find(replaceSuffix(row.path, "slot.png", ".png"));
            if (!item || item->kind != "item") problems.add(row.path + ": no item of its own");
            if (row.width != 60 || row.height != 60) problems.add(row.path + ": slots are 60x60");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
    // The loop finds no problem when there are no items or slots at all, so two known slots are
    // asked for by name.
    ASSERT_NE(find("images/objects/bookslot.png"), nullptr);
    ASSERT_NE(find("images/objects/kitchen/bucketslot.png"), nullptr);
}

// Follows each button to its pressed image and notes the image as claimed; a second pass then
// reports pressed images that no button claimed.
TEST(Manifest, EveryButtonHasAPressedImageOfItsOwnSize) {
    // The one pressed image not named by the "hover" rule.
    const std::map<std::string, std::string> named{
        {"images/objects/store/btnred.png", "images/objects/store/btngreen.png"}};
    Problems problems;
    std::set<std::string> claimed;
    for (const auto& row : manifest()) {
        if (row.kind != "button") continue;
        auto it = named.find(row.path);
        std::string pressedPath =
            it != named.end() ? it->second : replaceSuffix(row.path, ".png", "hover.png");
        auto pressed = find(pressedPath);
        if (!pressed || pressed->kind != "button-pressed") {
            problems.add(row.path + ": no pressed image " + pressedPath);
            continue;
        }
        // Claimed before the sizes are compared, so an image of the wrong size is not also
        // reported as having no button.
        claimed.insert(pressedPath);
        if (pressed->width != row.width || pressed->height != row.height)
            problems.add(pressedPath + ": not the size of " + row.path);
    }
    for (const auto& row : manifest())
        if (row.kind == "button-pressed" && !claimed.count(row.path)) problems.add(row.path + ": no button");
    EXPECT_TRUE(problems.empty()) << problems;
}

namespace {

struct Size {
    int w = 0, h = 0;
};

// A missing path fails the test here and yields 0x0. Without that failure the upper limits below
// would hold for an image that does not exist.
Size sizeOf(const std::string& path) {
    auto row = find(path);
    if (!row) {
        ADD_FAILURE() << path << " is not in the manifest";
        return {};
    }
    return {row->width, row->height};
}

// Both ends are included: from 1 to 10 gives ten paths.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& ending) {
    std::vector<std::string> paths;
    for (int n = from; n <= to; ++n) paths.push_back(prefix + std::to_string(n) + ending);
    return paths;
}

}  // namespace

// Sizes that positions are computed from, or that decide what covers what.
TEST(ManifestLayout, KeysTilesAndPicturesHaveTheSizesTheirGridsNeed) {
    for (const auto& path : numbered("images/objects/scene2/btn", 1, 10, ".png")) {
        for (const auto& p : {path, replaceSuffix(path, ".png", "hover.png")}) {
            EXPECT_EQ(sizeOf(p).w, 35) << p << ": key 0 at x 410 lines up under the middle column";
            // 33 x 1.8 is 59.4, which fits the 60 between rows; 34 would already take 61.2.
            EXPECT_LE(sizeOf(p).h, 33) << p << ": scaled 1.8 the keys must fit rows 60 apart";
        }
    }
    EXPECT_EQ(sizeOf("images/objects/store/roundball.png").w, 74) << "the dials are drawn at x 244, 363, 482";
    for (const auto& p : numbered("images/objects/jungle/puzzle/", 1, 12, ".jpg")) {
        EXPECT_EQ(sizeOf(p).w, 140) << p;
        EXPECT_EQ(sizeOf(p).h, 140) << p;
    }
    // The word puzzle's pictures are drawn at the size they are enlarged to: twice 140, plus 10.
    for (int round = 1; round <= 5; ++round)
        for (const auto& p :
             numbered("images/objects/stonehouse/puzzles/" + std::to_string(round) + "/", 1, 4, ".jpg")) {
            EXPECT_EQ(sizeOf(p).w, 290) << p;
            EXPECT_EQ(sizeOf(p).h, 290) << p;
        }
    for (const auto& p : numbered("images/objects/stonecave/ancient/piece", 1, 12, ".png"))
        EXPECT_TRUE(sizeOf(p).w <= 102 && sizeOf(p).h <= 110) << p << ": grid pitch 102 x 110";
    for (const auto* knob : {"bluebtn", "redbtn", "greenbtn"})
        EXPECT_LE(sizeOf(std::string("images/objects/corridor/") + knob + ".png").h, 90)
            << knob << ": levels are 92 apart";
    for (const auto& row : manifest()) {
        if (row.kind == "thumbnail") {
            // The limits leave at least 10 units between columns and 6 between rows.
            EXPECT_TRUE(row.width <= 190 && row.height <= 110) << row.path << ": grid 200 x 116";
        }
    }
}

// Rebuilds the bar's layout from image sizes. With slots 60 wide the centres run from 264 to 624
// in steps of 72, so the row reaches from 234 to 654 and the page buttons must stay outside that.
TEST(ManifestLayout, InventoryBarHoldsSixSlotsBetweenItsPageButtonsAndClearsTheBackArrow) {
    Size slot = sizeOf("images/objects/bookslot.png");
    Size panel = sizeOf("images/buttons/story/inventorypanel.png");
    Size back = sizeOf("images/buttons/story/inventoryback.png");
    Size forward = sizeOf("images/buttons/story/inventoryforward.png");
    Size backArrow = sizeOf("images/buttons/story/downarrow.png");
    // The bar is centred at 428, half of the 856 wide screen, and each page button sits 28 in from
    // an end. A panel 560 wide would put them at 176 and 680, leaving room for a back button up to
    // 116 wide and a forward button up to 52.
    double backX = 428 - (panel.w / 2.0 - 28), forwardX = 428 + (panel.w / 2.0 - 28);
    double firstSlotLeft = 192 + 1 * (slot.w + 12) - slot.w / 2.0;
    double lastSlotRight = 192 + 6 * (slot.w + 12) + slot.w / 2.0;
    EXPECT_GE(firstSlotLeft, backX + back.w / 2.0);
    EXPECT_LE(lastSlotRight, forwardX - forward.w / 2.0);
    EXPECT_LE(panel.h, 82) << "lowered by 80 the closed bar leaves the screen";
    // Compares the right end of the bar with the left edge of the arrow, which is centred at 738.
    EXPECT_LE(428 + panel.w / 2.0, 738 - backArrow.w / 2.0) << "the open bar must not cover the back arrow";
}

TEST(ManifestLayout, BackgroundsAndFullScreenImagesCoverTheScreen) {
    // These are centred on the content area; every other background is centred 18 units left of it.
    const std::set<std::string> centred{"images/story/journey1/scene1/mysteryboxopen.jpg",
                                        "images/story/journey1/corridor/midcorridor.jpg",
                                        "images/story/journey1/corridor/codeboxcorridor.jpg",
                                        "images/story/journey1/store/doublebox.jpg",
                                        "images/story/journey1/store/rightbox.jpg",
                                        "images/story/journey1/store/midbox.jpg",
                                        "images/story/journey1/jungle/junglebox.jpg",
                                        "images/story/journey1/jungle/jungleboxopen.jpg",
                                        "images/story/journey1/stonehouse/platform.jpg",
                                        "images/objects/adventurebook.jpg",
                                        "images/start/splash1.jpg",
                                        "images/start/splash2.jpg",
                                        "images/help/help.jpg",
                                        "images/map/memorymap.jpg"};
    for (const auto& row : manifest()) {
        if (row.kind != "background") continue;
        // A picture moved 18 to the left is centred at 410 and needs 446 on its right to reach
        // 856, so twice that, 892, in width. A centred one needs just the 856. A new centred
        // background must be added to the set above or it is held to the larger width.
        int needed = centred.count(row.path) ? 856 : 892;
        EXPECT_TRUE(row.width >= needed && row.height >= 476)
            << row.path << " must be at least " << needed << "x476";
    }
    Size menu = sizeOf("images/mainmenu/bg.jpg");
    // Moving the picture up by 20 uncovers the bottom unless it is 40 taller: 476 + 40 = 516.
    EXPECT_TRUE(menu.w >= 892 && menu.h >= 516) << "the main menu background sits 20 units up";
    for (const auto* flash : {"images/mainmenu/thunder2.png", "images/mainmenu/thunder3.png"}) {
        Size s = sizeOf(flash);
        // The farther screen edge decides: from 418 it is 438 to the right, so the image must be
        // at least 876 wide.
        EXPECT_TRUE(s.w >= 2 * (856 - 418) && s.h >= 476) << flash << " is centred at x 418";
    }
    Size resetting = sizeOf("images/mainmenu/resetting.png");
    EXPECT_TRUE(resetting.w >= 892 && resetting.h >= 476);
    EXPECT_GE(sizeOf("images/objects/toppanel.png").w, 856);
}

TEST(ManifestLayout, ImagesThatMustLieInsideOrClearOfOthers) {
    Size power = sizeOf("images/objects/store/midbox.png"), wall = sizeOf("images/objects/store/wallbox.png");
    // The inner box must not be larger than the outer one in either direction.
    EXPECT_TRUE(power.w <= wall.w && power.h <= wall.h) << "a tap on the Power Box must reach the Wall Box";
    EXPECT_EQ(sizeOf("images/objects/scene2/bigdoor.png").w, 244) << "the door swings on its right edge";
    // The house is centred at y 162, so its height may be at most 326 before its lower edge passes
    // 325.
    EXPECT_LE(162 + sizeOf("images/objects/scene1/house.png").h / 2.0, 325)
        << "the house must not cover the door";
    Size codes = sizeOf("images/objects/store/colorbox.png");
    // Works out the panel's edges from its centre at 419, 236. The right and lower limits are the
    // tighter ones, 60 and 25 away, so the panel must be at least 120 wide and 50 high.
    EXPECT_TRUE(419 - codes.w / 2.0 <= 360 && 419 + codes.w / 2.0 >= 479 && 236 - codes.h / 2.0 <= 212 &&
                236 + codes.h / 2.0 >= 261)
        << "the code panel frames the three digit areas";
    for (const auto* button : {"btnstart", "btncontinue", "btnhelp", "btnoptions"})
        EXPECT_LE(sizeOf(std::string("images/buttons/") + button + ".png").h, 56)
            << button << ": rows 60 apart";
    Size plate = sizeOf("images/buttons/btnsimple.png");
    EXPECT_TRUE(plate.w <= 170 && plate.h <= 70) << "language grid pitch 170 x 70";
    EXPECT_LE(sizeOf("images/mainmenu/credits.png").h, 1108)
        << "the credits must leave the top before restarting";
}

// Frames are counted as columns times rows, so a sheet may be arranged in different ways: ten book
// frames of 100x50 fit in 500x100 as five columns by two rows.
TEST(ManifestLayout, SpriteSheetsHoldWholeFramesInRows) {
    struct Sheet {
        const char* path;
        int frameW, frameH, frames;
    };
    for (const auto& sheet :
         {Sheet{"images/sprite/book.png", 100, 50, 10}, Sheet{"images/sprite/drop.png", 60, 60, 50}}) {
        Size s = sizeOf(sheet.path);
        // The width is tested for zero because 0 divides evenly by any frame width. A height of
        // zero passes here but fails the frame count below.
        ASSERT_TRUE(s.w > 0 && s.w % sheet.frameW == 0 && s.h % sheet.frameH == 0) << sheet.path;
        // Spare cells at the end are allowed; too few are not.
        EXPECT_GE((s.w / sheet.frameW) * (s.h / sheet.frameH), sheet.frames) << sheet.path;
    }
}

// Feeds the parser one fault at a time and looks for the right line number in the message, then
// checks that a good text still parses.
TEST(ManifestParser, RejectsMalformedRowsNamingTheLine) {
    const std::string header = "path\twidth\theight\tkind\tarea\tseconds\tdescription\n";
    const std::string good = "images/a.png\t10\t20\tobject\thouse\t0\ta thing\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"path\twidth\n" + good, "line 1"},
        {header + good + "images/b.png\t10\t20\tobject\thouse\n", "line 3"},
        {header + "images/b.png\twide\t20\tobject\thouse\t0\tx\n", "line 2"},
        {header + "music/b.mp3\t0\t0\tsound\tany\tlong\tx\n", "line 2"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            parseManifest(in);
            // Reached when parseManifest returns without throwing, which is itself the failure.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::istringstream in(header + good + "\n" + "music/b.mp3\t0\t0\tsound\tany\t0.5\ta beep\n");
    auto rows = parseManifest(in);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].line, 4);
    EXPECT_TRUE(rows[1].isSound());
    EXPECT_DOUBLE_EQ(rows[1].seconds, 0.5);
}
